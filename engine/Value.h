/*
 * Holds one boolean, integer, double or text value, or nothing, and converts it on request. A
 * constructor sets the tag and fills the one matching field. The readers switch on that tag, so
 * asking for another kind converts instead of failing, and an empty value reads as false, 0 or
 * empty text.
 */
#pragma once

#include <cstdlib>
#include <map>
#include <string>

namespace engine {

// A small tagged value (per-frame user information of animations).
class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, DOUBLE, STRING };

    Value() = default;
    Value(bool v) : _type(Type::BOOLEAN), _bool(v) {}
    Value(int v) : _type(Type::INTEGER), _int(v) {}
    Value(double v) : _type(Type::DOUBLE), _double(v) {}
    // Without this overload a text literal would pick the bool constructor, as pointer to bool is
    // a built-in conversion. Null becomes empty text.
    Value(const char* v) : _type(Type::STRING), _string(v ? v : "") {}
    Value(const std::string& v) : _type(Type::STRING), _string(v) {}

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::NONE; }
    bool asBool() const {
        switch (_type) {
            case Type::BOOLEAN: return _bool;
            case Type::INTEGER: return _int != 0;
            case Type::DOUBLE: return _double != 0;
            case Type::STRING: return _string == "true" || _string == "1";
            default: return false;
        }
    }
    // A double loses its fraction (2.9 gives 2). Text is read up to the first non-digit: "12px"
    // gives 12, "px" gives 0.
    int asInt() const {
        switch (_type) {
            case Type::BOOLEAN: return _bool ? 1 : 0;
            case Type::INTEGER: return _int;
            case Type::DOUBLE: return static_cast<int>(_double);
            case Type::STRING: return std::atoi(_string.c_str());
            default: return 0;
        }
    }
    double asDouble() const {
        return _type == Type::DOUBLE ? _double : _type == Type::STRING ? std::atof(_string.c_str()) : asInt();
    }
    std::string asString() const {
        switch (_type) {
            case Type::BOOLEAN: return _bool ? "true" : "false";
            case Type::INTEGER: return std::to_string(_int);
            case Type::DOUBLE: return std::to_string(_double);
            case Type::STRING: return _string;
            default: return std::string();
        }
    }
    // Strict on kind: integer 1 differs from double 1.0. Fields the tag doesn't use keep their
    // defaults, so they compare equal.
    bool operator==(const Value& o) const {
        return _type == o._type && _bool == o._bool && _int == o._int && _double == o._double && _string == o._string;
    }

private:
    Type _type = Type::NONE;
    bool _bool = false;
    int _int = 0;
    double _double = 0;
    std::string _string;
};

using ValueMap = std::map<std::string, Value>;

}  // namespace engine
