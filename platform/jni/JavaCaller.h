#pragma once

#include <optional>
#include <string>
#include <vector>

#include "JavaValue.h"

namespace jni {

// The seam between the bridges and Java. The bridges call through the free
// functions of JavaCalls.h, which check the arguments against the signature
// and hand the call to the current caller: the JVM's (JvmJavaCaller) unless a
// test put a JavaCallRecorder in its place.
class JavaCaller {
public:
    virtual ~JavaCaller() = default;
    // Calls the static `method` of `className` (a class of the phone package
    // by its simple name, or a full name with slashes). `args` fit
    // `signature`. Returns the result (void for a void method), or nothing
    // when no call was made: no VM, the class or the method is missing, or
    // the method threw.
    virtual std::optional<JavaValue> callStatic(const std::string& className, const std::string& method,
                                                const std::string& signature, const std::vector<JavaValue>& args) = 0;
};

// Puts `caller` behind the seam; null puts the JVM's back. Returns the one it replaced.
JavaCaller* setJavaCaller(JavaCaller* caller);
JavaCaller* javaCaller();

}  // namespace jni
