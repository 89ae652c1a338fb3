/*
 * Wraps std::map so that storing a pointer retains it and removing or replacing it releases it.
 * Each change updates the container before releasing the old value, because a release may run a
 * destructor that uses this map again.
 */
#pragma once

#include <map>
#include <vector>

namespace engine {

// An ordered map from keys to Ref pointers that holds one reference on each value.
template <class K, class V>
class Map {
public:
    using container = std::map<K, V>;
    using iterator = typename container::iterator;
    using const_iterator = typename container::const_iterator;

    Map() = default;
    Map(const Map& other) : _data(other._data) {
        for (auto& kv : _data) kv.second->retain();
    }
    Map& operator=(const Map& other) {
        if (this != &other) {
            // The copy retains the new values first; after the swap it holds the old ones and
            // releases them when it goes out of scope.
            Map copy(other);
            _data.swap(copy._data);
        }
        return *this;
    }
    ~Map() { clear(); }

    void insert(const K& key, V value) {
        // Null is ignored and an existing entry under the key stays, so the other methods can call
        // through values without checking.
        if (!value) return;
        // Retaining before the old value is released keeps the object alive when the same pointer
        // is inserted again.
        value->retain();
        auto it = _data.find(key);
        if (it != _data.end()) {
            V old = it->second;
            it->second = value;
            old->release();
        } else {
            _data.emplace(key, value);
        }
    }
    // Returns null for a missing key and, unlike operator[] of std::map, adds no entry.
    V at(const K& key) const {
        auto it = _data.find(key);
        return it == _data.end() ? nullptr : it->second;
    }
    bool contains(const K& key) const { return _data.count(key) != 0; }
    void erase(const K& key) {
        auto it = _data.find(key);
        if (it == _data.end()) return;
        V old = it->second;
        _data.erase(it);
        old->release();
    }
    void clear() {
        // The map is already empty while the values are being released.
        container old;
        old.swap(_data);
        for (auto& kv : old) kv.second->release();
    }
    std::vector<K> keys() const {
        std::vector<K> out;
        for (auto& kv : _data) out.push_back(kv.first);
        return out;
    }
    size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }
    iterator find(const K& key) { return _data.find(key); }
    const_iterator find(const K& key) const { return _data.find(key); }
    // Assigning a value through a mutable iterator bypasses the reference counting; use insert()
    // to replace one.
    iterator begin() { return _data.begin(); }
    iterator end() { return _data.end(); }
    const_iterator begin() const { return _data.begin(); }
    const_iterator end() const { return _data.end(); }

private:
    container _data;
};

}  // namespace engine
