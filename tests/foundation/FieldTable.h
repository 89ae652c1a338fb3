#pragma once

// A table of a state holder's fields: how to read each as text, its value at
// load, its value after resetAll, and how to move it away from both. The load
// and reset tests of the holders walk such a table.

#include <gtest/gtest.h>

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

// Reads every field of a table before any test has touched the holder, so
// that the load values are checked however the tests are ordered. One per
// holder, registered with ::testing::AddGlobalTestEnvironment.
class LoadCheck : public ::testing::Environment {
public:
    explicit LoadCheck(std::function<std::vector<Field>()> fields) : _fields(std::move(fields)) {}

    void SetUp() override {
        for (const auto& field : _fields()) {
            std::string value = field.read();
            if (value != field.load) _mismatches.push_back(field.name + ": " + value + " (expected " + field.load + ")");
        }
        _checked = true;
    }

    // In a test: every field held its load value.
    void expectLoadValues() const {
        ASSERT_TRUE(_checked);
        for (const auto& mismatch : _mismatches) ADD_FAILURE() << mismatch;
    }

private:
    std::function<std::vector<Field>()> _fields;
    std::vector<std::string> _mismatches;
    bool _checked = false;
};

// Moves every field away, runs `reset`, and expects each field at its reset
// value, or a KEPT one still as it was moved.
inline void expectResetRestores(std::vector<Field> fields, const std::function<void()>& reset) {
    for (auto& field : fields) field.scribble();
    std::vector<std::string> before;
    for (auto& field : fields) {
        before.push_back(field.read());
        if (field.reset != KEPT) {
            EXPECT_NE(before.back(), field.reset) << field.name << ": the scribble must move the field";
        }
    }

    reset();

    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string expected = fields[i].reset == KEPT ? before[i] : fields[i].reset;
        EXPECT_EQ(fields[i].read(), expected) << fields[i].name;
    }
}

}  // namespace fieldtable

// One line per field: FIELD(Holder, name, load, reset, scribble-value).
#define FIELD(Holder, name, load, reset, value) \
    fieldtable::Field { #name, [] { return fieldtable::show(Holder::name); }, load, reset, [] { Holder::name = value; } }
// Same for a seat array; the scribble writes every entry.
#define ARRAY_FIELD(Holder, name, load, reset, value) \
    fieldtable::Field { #name, [] { return fieldtable::show(Holder::name); }, load, reset, [] { fieldtable::fill(Holder::name, value); } }
