/*
 * Wraps a string or an int in a reference-counted object, so that it can go where a Ref is
 * expected. Each create hands its object to the autorelease pool, so a caller that keeps it must
 * retain it.
 */
#pragma once

#include <string>

#include "Ref.h"

namespace engine {

// Boxed values for notification objects and user objects.
class String : public Ref {
public:
    static String* create(const std::string& value) {
        auto* object = new String();
        object->_value = value;
        object->autorelease();
        return object;
    }
    const std::string& getString() const { return _value; }
    // Points into this object, so it is valid only while the object lives.
    const char* getCString() const { return _value.c_str(); }

private:
    std::string _value;
};

class Integer : public Ref {
public:
    static Integer* create(int value) {
        auto* object = new Integer();
        object->_value = value;
        object->autorelease();
        return object;
    }
    int getValue() const { return _value; }

private:
    int _value = 0;
};

}  // namespace engine
