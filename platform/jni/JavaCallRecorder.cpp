/*
 * Takes the place of the current Java caller for the object's lifetime and answers calls from
 * tables the test fills. A call is first looked up among the missing methods, then recorded, then
 * answered with its scripted value or a zero. One mutex guards the tables and the readers return
 * copies, so a test can inspect them while other threads call.
 */
#include "JavaCallRecorder.h"

#include <algorithm>

namespace jni {

std::string JavaCallRecorder::Call::toString() const {
    std::string text = className + "." + method + " " + signature;
    for (size_t i = 0; i < args.size(); ++i) text += (i == 0 ? " " : ", ") + args[i].toString();
    return text;
}

// _replaced is declared last, so the mutex and tables exist before other threads can reach the
// recorder. The old pointer may be null, meaning the JVM's caller. Nested recorders must end in
// reverse order.
JavaCallRecorder::JavaCallRecorder() : _replaced(setJavaCaller(this)) {}

JavaCallRecorder::~JavaCallRecorder() { setJavaCaller(_replaced); }

std::optional<JavaValue> JavaCallRecorder::callStatic(const std::string& className, const std::string& method,
                                                      const std::string& signature,
                                                      const std::vector<JavaValue>& args) {
    std::lock_guard<std::mutex> lock(_mutex);
    Key key{className, method};
    if (std::find(_missing.begin(), _missing.end(), key) != _missing.end()) {
        _missed.push_back(className + "." + method + " " + signature);
        return std::nullopt;
    }
    _calls.push_back({className, method, signature, args});
    auto parsed = JavaSignature::parse(signature);
    JavaType result = parsed ? parsed->result : JavaType::Void;
    auto scripted = _returns.find(key);
    // A scripted value of another type than the signature's result is passed over: an Int scripted
    // for a ()Z method yields false.
    if (scripted != _returns.end() && scripted->second.type() == result) return scripted->second;
    return JavaValue::zero(result);
}

std::vector<JavaCallRecorder::Call> JavaCallRecorder::calls() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _calls;
}

std::vector<std::string> JavaCallRecorder::callTexts() const {
    std::vector<std::string> texts;
    // calls() locks and unlocks by itself; holding _mutex here as well would lock it twice on one
    // thread.
    for (const Call& call : calls()) texts.push_back(call.toString());
    return texts;
}

std::vector<std::string> JavaCallRecorder::missed() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _missed;
}

void JavaCallRecorder::setMissing(const std::string& className, const std::string& method) {
    std::lock_guard<std::mutex> lock(_mutex);
    _missing.emplace_back(className, method);
}

void JavaCallRecorder::setReturn(const std::string& className, const std::string& method, JavaValue value) {
    std::lock_guard<std::mutex> lock(_mutex);
    _returns[{className, method}] = std::move(value);
}

void JavaCallRecorder::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _calls.clear();
    _missed.clear();
    _missing.clear();
    _returns.clear();
}

}  // namespace jni
