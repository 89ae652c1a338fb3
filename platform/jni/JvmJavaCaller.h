#pragma once

#include "JavaCaller.h"

namespace jni {

// The seam's real side: static calls through the VM cached at load, in a
// local frame of their own, on the calling thread's env.
class JvmJavaCaller : public JavaCaller {
public:
    static JvmJavaCaller& instance();

    std::optional<JavaValue> callStatic(const std::string& className, const std::string& method,
                                        const std::string& signature, const std::vector<JavaValue>& args) override;
};

}  // namespace jni
