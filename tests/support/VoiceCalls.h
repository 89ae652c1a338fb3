#pragma once

#include <string>
#include <vector>

#include "jni/JavaCallRecorder.h"

namespace testsupport {

// The calls of the voice kit (AgoraVideoKit) among those `recorder` saw, in
// order and short, as a table reads them: "joinChannel(channel_7,3)",
// "changeClientRole(true,3)", "closeChannel()". The exact signatures are the
// bridges' and contract suites' matter.
inline std::vector<std::string> voiceCalls(const jni::JavaCallRecorder& recorder) {
    std::vector<std::string> calls;
    for (const jni::JavaCallRecorder::Call& call : recorder.calls()) {
        if (call.className != "AgoraVideoKit") continue;
        std::string text = call.method + "(";
        for (size_t i = 0; i < call.args.size(); ++i) {
            if (i > 0) text += ",";
            const jni::JavaValue& arg = call.args[i];
            text += arg.type() == jni::JavaType::String ? arg.asString() : arg.toString();
        }
        calls.push_back(text + ")");
    }
    return calls;
}

}  // namespace testsupport
