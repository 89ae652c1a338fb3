#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace fuzzing {

// Where a state model writes its fields, field after field, in one fixed
// order. Two kinds: a fingerprint (a 64-bit hash of the values only, cheap
// enough to take around every decoded message) and a text (name=value, to
// show what differs once a fingerprint did). One field list serves both, so
// the fingerprint cannot miss a field the text shows.
class StateSink {
public:
    enum class Kind { Fingerprint, Text };

    explicit StateSink(Kind kind) : _kind(kind) {}

    // Inlined: a state is several hundred fields, written twice per message.
    [[gnu::always_inline]] StateSink& operator()(const char* name, long value) {
        if (_kind == Kind::Fingerprint) {
            mix(static_cast<uint64_t>(value));
        } else {
            appendName(name);
            _text += std::to_string(value);
            _text += ' ';
        }
        return *this;
    }

    [[gnu::always_inline]] StateSink& operator()(const char* name, const std::string& value) {
        if (_kind == Kind::Fingerprint) {
            // The length first: "ab","c" and "a","bc" differ.
            mix(value.size());
            size_t i = 0;
            for (; i + 8 <= value.size(); i += 8) {
                uint64_t word;
                std::memcpy(&word, value.data() + i, 8);
                mix(word);
            }
            uint64_t tail = 0;
            std::memcpy(&tail, value.data() + i, value.size() - i);
            mix(tail);
        } else {
            appendName(name);
            _text += '"';
            _text += value;
            _text += "\" ";
        }
        return *this;
    }

    template <class T, size_t N>
    [[gnu::always_inline]] StateSink& list(const char* name, const T (&values)[N]) {
        if (_kind == Kind::Fingerprint) {
            for (const T& value : values) mix(static_cast<uint64_t>(value));
        } else {
            appendName(name);
            _text += '[';
            for (const T& value : values) {
                _text += std::to_string(value);
                _text += ',';
            }
            _text += "] ";
        }
        return *this;
    }

    uint64_t fingerprint() const { return _hash; }
    std::string takeText() { return std::move(_text); }

private:
    [[gnu::always_inline]] void mix(uint64_t value) {
        // Each round is a bijection of the hash so far, so a change of one
        // value always changes the result; changes of several collide with
        // a chance of about 2^-64.
        _hash = (_hash ^ value) * 0x9E3779B97F4A7C15ull;
        _hash ^= _hash >> 29;
    }
    void appendName(const char* name) {
        _text += name;
        _text += '=';
    }

    Kind _kind;
    uint64_t _hash = 0xCBF29CE484222325ull;
    std::string _text;
};

}  // namespace fuzzing
