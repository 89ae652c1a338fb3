/*
 * Funnels the typed static calls through one checked path. Each callStatic function names the
 * result type it expects; call() parses the signature, compares result and arguments with it, and
 * only then hands over to the current caller. That caller is a single atomic pointer read afresh
 * for each call, so a replacement takes effect from the next call on.
 */
#include "JavaCalls.h"

#include <atomic>

#include "JavaCaller.h"
#include "JvmJavaCaller.h"
#include "engine/Log.h"

namespace jni {

namespace {
std::atomic<JavaCaller*> g_caller{nullptr};

// Null stands for the JVM's caller, so nothing has to be installed at start-up.
JavaCaller& currentCaller() {
    JavaCaller* caller = g_caller.load();
    return caller ? *caller : JvmJavaCaller::instance();
}

std::optional<JavaValue> call(JavaType expected, const std::string& className, const std::string& method,
                              const std::string& signature, const std::vector<JavaValue>& args) {
    auto parsed = JavaSignature::parse(signature);
    // parsed is dereferenced only once it is known to hold a value. callStaticInt with "(I)Z"
    // stops here because Boolean is not Int, and "(J)I" given an int32_t stops too, since an Int
    // is not widened to a Long.
    if (!parsed || parsed->result != expected || !parsed->accepts(args)) {
        engine::log("JNI: %s.%s %s not called: the signature does not fit the call", className.c_str(),
                    method.c_str(), signature.c_str());
        return std::nullopt;
    }
    auto result = currentCaller().callStatic(className, method, signature, args);
    // An answer of another type counts as no answer, so the readers below never take, say,
    // asString() from an Int.
    if (result && result->type() != expected) return std::nullopt;
    return result;
}

template <typename T, typename Read>
std::optional<T> callFor(JavaType expected, Read read, const std::string& className, const std::string& method,
                         const std::string& signature, const std::vector<JavaValue>& args) {
    auto result = call(expected, className, method, signature, args);
    if (!result) return std::nullopt;
    return read(*result);
}
}  // namespace

// The swap and the read of the old pointer are one step, so two threads replacing at once cannot
// both get the same predecessor. Nothing here deletes a caller: whoever made it must keep it alive
// while it is in use.
JavaCaller* setJavaCaller(JavaCaller* caller) { return g_caller.exchange(caller); }

JavaCaller* javaCaller() { return &currentCaller(); }

std::string qualifiedClassName(const std::string& className) {
    if (className.find('/') != std::string::npos) return className;
    return std::string(kJavaPackage) + "/" + className;
}

bool callStaticVoid(const std::string& className, const std::string& method, const std::string& signature,
                    const std::vector<JavaValue>& args) {
    // A void call that was made yields an optional holding a Void value, so has_value() tells
    // "called" from "not called".
    return call(JavaType::Void, className, method, signature, args).has_value();
}

std::optional<bool> callStaticBoolean(const std::string& className, const std::string& method,
                                      const std::string& signature, const std::vector<JavaValue>& args) {
    return callFor<bool>(JavaType::Boolean, [](const JavaValue& v) { return v.asBoolean(); }, className, method,
                         signature, args);
}

std::optional<int32_t> callStaticInt(const std::string& className, const std::string& method,
                                     const std::string& signature, const std::vector<JavaValue>& args) {
    return callFor<int32_t>(JavaType::Int, [](const JavaValue& v) { return v.asInt(); }, className, method,
                            signature, args);
}

std::optional<int64_t> callStaticLong(const std::string& className, const std::string& method,
                                      const std::string& signature, const std::vector<JavaValue>& args) {
    return callFor<int64_t>(JavaType::Long, [](const JavaValue& v) { return v.asLong(); }, className, method,
                            signature, args);
}

std::optional<std::string> callStaticString(const std::string& className, const std::string& method,
                                            const std::string& signature, const std::vector<JavaValue>& args) {
    return callFor<std::string>(JavaType::String, [](const JavaValue& v) { return v.asString(); }, className,
                                method, signature, args);
}

}  // namespace jni
