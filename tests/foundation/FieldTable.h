#pragma once

// A table of a state holder's fields: how to read each as text, its value at
// load, its value after resetAll, and how to move it away from both. The load
// and reset tests of the holders walk such a table.

#include <functional>
#include <string>
#include <vector>

namespace fieldtable {

// Marks a field that resetAll leaves alone.
inline const std::string KEPT = "<kept>";

inline std::string show(bool value) { return value ? "true" : "false"; }
inline std::string show(int value) { return std::to_string(value); }
inline std::string show(const std::string& value) { return "\"" + value + "\""; }

template <class T, size_t N>
std::string show(const T (&values)[N]) {
    std::string out;
    for (size_t i = 0; i < N; ++i) out += (i ? "," : "") + show(values[i]);
    return out;
}

template <class T, size_t N, size_t M>
std::string show(const T (&rows)[N][M]) {
    std::string out;
    for (size_t i = 0; i < N; ++i) out += (i ? ";" : "") + show(rows[i]);
    return out;
}

// `count` copies of `value`, in the form show() gives an array.
inline std::string repeat(const std::string& value, size_t count, const char* sep = ",") {
    std::string out;
    for (size_t i = 0; i < count; ++i) out += (i ? sep : "") + value;
    return out;
}

struct Field {
    std::string name;
    std::function<std::string()> read;
    std::string load;
    std::string reset;  // KEPT: the value before resetAll stays
    std::function<void()> scribble;
};

template <class T, size_t N, class V>
void fill(T (&values)[N], const V& value) {
    for (auto& entry : values) entry = value;
}

}  // namespace fieldtable

// One line per field: FIELD(Holder, name, load, reset, scribble-value).
#define FIELD(Holder, name, load, reset, value) \
    fieldtable::Field { #name, [] { return fieldtable::show(Holder::name); }, load, reset, [] { Holder::name = value; } }
// Same for a seat array; the scribble writes every entry.
#define ARRAY_FIELD(Holder, name, load, reset, value) \
    fieldtable::Field { #name, [] { return fieldtable::show(Holder::name); }, load, reset, [] { fieldtable::fill(Holder::name, value); } }
