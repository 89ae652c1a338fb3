// The native of the phone-side KZAlipayKit class, registered when the library
// loads (platform/jni/entry/PhoneClasses.cpp).
#include "KZAlipayPayKitManager.h"
#include "jni/JniVm.h"

namespace {
void JNICALL alipayResponseCallback(JNIEnv*, jclass, jboolean isSuccess) {
    if (auto* manager = KZAlipayPayKitManager::getInstance()) manager->alipayResponseCallback(isSuccess == JNI_TRUE);
}

const JNINativeMethod kNatives[] = {
    {const_cast<char*>("alipayResponseCallback"), const_cast<char*>("(Z)V"),
     reinterpret_cast<void*>(&alipayResponseCallback)},
};
}  // namespace

jni::NativeTable kzAlipayKitNatives() { return {kNatives, 1}; }
