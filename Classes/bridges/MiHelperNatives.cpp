// The natives of the phone-side MiHelper class, registered when the library
// loads (platform/jni/entry/PhoneClasses.cpp).
#include "KZMiSDKManager.h"
#include "jni/JniVm.h"

namespace {
void JNICALL finishLoginCall(JNIEnv* env, jclass, jint code, jlong uid, jstring text) {
    if (auto* manager = KZMiSDKManager::getInstance()) {
        manager->finishLoginCall(code, static_cast<int64_t>(uid), jni::JniVm::toUtf8(env, text));
    }
}

void JNICALL logoutCall(JNIEnv*, jclass, jint code) {
    if (auto* manager = KZMiSDKManager::getInstance()) manager->logoutCall(code);
}

const JNINativeMethod kNatives[] = {
    {const_cast<char*>("finishLoginCall"), const_cast<char*>("(IJLjava/lang/String;)V"),
     reinterpret_cast<void*>(&finishLoginCall)},
    {const_cast<char*>("LogoutCall"), const_cast<char*>("(I)V"), reinterpret_cast<void*>(&logoutCall)},
};
}  // namespace

jni::NativeTable miHelperNatives() { return {kNatives, static_cast<int>(sizeof kNatives / sizeof kNatives[0])}; }
