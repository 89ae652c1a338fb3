#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "JavaCaller.h"

namespace jni {

// For unit tests: stands behind the seam while it lives (and puts the caller
// it replaced back when it goes), records each call with its signature and
// arguments, answers with scripted results, and plays a missing method.
// Safe from any thread.
class JavaCallRecorder : public JavaCaller {
public:
    struct Call {
        std::string className;
        std::string method;
        std::string signature;
        std::vector<JavaValue> args;
        // "MiHelper.finishLogin (IJ)V 3, 7L" (no arguments: "MiHelper.miLogin ()V").
        std::string toString() const;
    };

    JavaCallRecorder();
    ~JavaCallRecorder() override;
    JavaCallRecorder(const JavaCallRecorder&) = delete;
    JavaCallRecorder& operator=(const JavaCallRecorder&) = delete;

    std::optional<JavaValue> callStatic(const std::string& className, const std::string& method,
                                        const std::string& signature, const std::vector<JavaValue>& args) override;

    // Calls made, in order (a missing method's are not among them).
    std::vector<Call> calls() const;
    std::vector<std::string> callTexts() const;
    // Attempts at a missing method, as "Class.method signature".
    std::vector<std::string> missed() const;

    // The method is not found: no call, nothing returned.
    void setMissing(const std::string& className, const std::string& method);
    // What the method answers from now on (otherwise the zero of its type).
    void setReturn(const std::string& className, const std::string& method, JavaValue value);
    void clear();

private:
    using Key = std::pair<std::string, std::string>;
    mutable std::mutex _mutex;
    std::vector<Call> _calls;
    std::vector<std::string> _missed;
    std::vector<Key> _missing;
    std::map<Key, JavaValue> _returns;
    JavaCaller* _replaced;
};

}  // namespace jni
