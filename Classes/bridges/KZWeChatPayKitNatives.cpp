// The native of the phone-side KZWeChatPayKit class, registered when the
// library loads (platform/jni/entry/PhoneClasses.cpp).
#include "KZWeChatPaySDKManager.h"
#include "jni/JniVm.h"

namespace {
void JNICALL payResponseCallback(JNIEnv*, jclass, jint code) {
    if (auto* manager = KZWeChatPaySDKManager::getInstance()) manager->payResponseCallback(code);
}

const JNINativeMethod kNatives[] = {
    {const_cast<char*>("payResponseCallback"), const_cast<char*>("(I)V"),
     reinterpret_cast<void*>(&payResponseCallback)},
};
}  // namespace

jni::NativeTable kzWeChatPayKitNatives() { return {kNatives, 1}; }
