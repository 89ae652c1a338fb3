/*
 * Keeps a std::vector of pointers in step with their reference counts: an element is retained when
 * it goes in and released when it leaves. Copies retain again, while moves and swap hand the
 * references over without touching the counts of the moved elements. The adding methods ignore
 * null, so the loops call through the pointers unchecked. An object may occur more than once, with
 * one reference for each place.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace engine {

// A vector of Ref pointers that holds one reference on each element.
template <class T>
class Vector {
public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    Vector() = default;
    Vector(std::initializer_list<T> list) {
        for (T obj : list) pushBack(obj);
    }
    Vector(const Vector& other) : _data(other._data) { retainAll(); }
    Vector(Vector&& other) noexcept : _data(std::move(other._data)) { other._data.clear(); }
    Vector& operator=(const Vector& other) {
        if (this != &other) {
            // The copy retains the new elements first, and the old ones are released when it dies
            // at the end of the block, so an object in both vectors doesn't drop to zero in
            // between.
            Vector copy(other);
            swap(copy);
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept {
        if (this != &other) {
            clear();
            _data = std::move(other._data);
            other._data.clear();
        }
        return *this;
    }
    ~Vector() { clear(); }

    void swap(Vector& other) noexcept { _data.swap(other._data); }

    void pushBack(T obj) {
        if (!obj) return;
        obj->retain();
        _data.push_back(obj);
    }
    void pushBack(const Vector& other) {
        for (T obj : other) pushBack(obj);
    }
    void insert(size_t index, T obj) {
        if (!obj) return;
        // Past the end means append: index 9 in a list of 3 becomes 3.
        if (index > _data.size()) index = _data.size();
        obj->retain();
        _data.insert(_data.begin() + static_cast<long>(index), obj);
    }
    void erase(size_t index) {
        if (index >= _data.size()) return;
        T obj = _data[index];
        // Taken out before the release, which may destroy the object and run code that looks at
        // this list.
        _data.erase(_data.begin() + static_cast<long>(index));
        obj->release();
    }
    iterator erase(iterator it) {
        T obj = *it;
        auto next = _data.erase(it);
        obj->release();
        return next;
    }
    // Removes the first match only; an object held twice keeps its second place and reference.
    void eraseObject(T obj) {
        auto it = std::find(_data.begin(), _data.end(), obj);
        if (it != _data.end()) erase(it);
    }
    void popBack() {
        if (!_data.empty()) erase(_data.size() - 1);
    }
    void replace(size_t index, T obj) {
        if (index >= _data.size() || !obj) return;
        // Retain before release, so that replacing an element by itself cannot destroy it.
        obj->retain();
        _data[index]->release();
        _data[index] = obj;
    }
    void clear() {
        // The list is emptied before the first release, so a destructor that comes back here finds
        // no half-released elements.
        std::vector<T> old;
        old.swap(_data);
        for (T obj : old) obj->release();
    }

    T at(size_t index) const { return index < _data.size() ? _data[index] : nullptr; }
    T front() const { return _data.empty() ? nullptr : _data.front(); }
    T back() const { return _data.empty() ? nullptr : _data.back(); }
    size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }
    bool contains(T obj) const { return std::find(_data.begin(), _data.end(), obj) != _data.end(); }
    long getIndex(T obj) const {
        auto it = std::find(_data.begin(), _data.end(), obj);
        return it == _data.end() ? -1 : static_cast<long>(it - _data.begin());
    }
    const std::vector<T>& data() const { return _data; }

    iterator begin() { return _data.begin(); }
    iterator end() { return _data.end(); }
    const_iterator begin() const { return _data.begin(); }
    const_iterator end() const { return _data.end(); }

private:
    void retainAll() {
        for (T obj : _data) obj->retain();
    }
    std::vector<T> _data;
};

}  // namespace engine
