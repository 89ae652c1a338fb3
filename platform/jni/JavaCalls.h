#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "JavaValue.h"

// Static calls into the phone's Java classes, from any thread. A call that
// cannot be made (no VM on the desktop host, a missing class or method, a
// signature the arguments do not fit) is skipped with a log line; a Java
// exception is logged and cleared. Callers that only fire a request ignore
// the answer; the others get nothing back when the call was not made.
namespace jni {

// The Java package of the phone-side classes (MiHelper, KZGameHelpUtil, ...),
// in the slash form JNI names classes by.
constexpr const char* kJavaPackage = "com/kz/werewolf";

// "MiHelper" -> "com/kz/werewolf/MiHelper"; a name with a slash stays as it is.
std::string qualifiedClassName(const std::string& className);

// Returns whether the method was called.
bool callStaticVoid(const std::string& className, const std::string& method, const std::string& signature,
                    const std::vector<JavaValue>& args = {});
std::optional<bool> callStaticBoolean(const std::string& className, const std::string& method,
                                      const std::string& signature, const std::vector<JavaValue>& args = {});
std::optional<int32_t> callStaticInt(const std::string& className, const std::string& method,
                                     const std::string& signature, const std::vector<JavaValue>& args = {});
std::optional<int64_t> callStaticLong(const std::string& className, const std::string& method,
                                      const std::string& signature, const std::vector<JavaValue>& args = {});
std::optional<std::string> callStaticString(const std::string& className, const std::string& method,
                                            const std::string& signature, const std::vector<JavaValue>& args = {});

}  // namespace jni
