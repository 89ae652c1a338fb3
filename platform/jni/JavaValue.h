#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace jni {

// The Java types the bridges pass and receive. Only these cross the seam, so a
// signature naming anything else is refused before any call is made.
enum class JavaType { Void, Boolean, Int, Long, String };

// One argument or result of a static Java call. The constructors are explicit
// per type so that a text never silently turns into a boolean.
class JavaValue {
public:
    JavaValue() = default;  // void
    JavaValue(bool value) : _type(JavaType::Boolean), _int(value ? 1 : 0) {}
    JavaValue(int32_t value) : _type(JavaType::Int), _int(value) {}
    JavaValue(int64_t value) : _type(JavaType::Long), _int(value) {}
    JavaValue(const char* value) : _type(JavaType::String), _text(value ? value : "") {}
    JavaValue(std::string value) : _type(JavaType::String), _text(std::move(value)) {}

    JavaType type() const { return _type; }
    bool asBoolean() const { return _int != 0; }
    int32_t asInt() const { return static_cast<int32_t>(_int); }
    int64_t asLong() const { return _int; }
    const std::string& asString() const { return _text; }

    // The zero value of `type` (false, 0, 0L, "").
    static JavaValue zero(JavaType type);
    // For logs and recorders: true, 7, 7L, "text", void.
    std::string toString() const;

    bool operator==(const JavaValue& other) const {
        return _type == other._type && _int == other._int && _text == other._text;
    }
    bool operator!=(const JavaValue& other) const { return !(*this == other); }

private:
    JavaType _type = JavaType::Void;
    int64_t _int = 0;
    std::string _text;
};

// A method signature such as "(IJLjava/lang/String;)V" read into its types.
struct JavaSignature {
    std::vector<JavaType> parameters;
    JavaType result = JavaType::Void;

    // Empty when the text is malformed or names a type outside JavaType.
    static std::optional<JavaSignature> parse(const std::string& signature);
    // Whether `args` fit the parameters one by one.
    bool accepts(const std::vector<JavaValue>& args) const;
};

}  // namespace jni
