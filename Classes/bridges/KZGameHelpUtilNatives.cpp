// The native of the phone-side KZGameHelpUtil class, registered when the
// library loads (platform/jni/entry/PhoneClasses.cpp).
#include "KZGameHelpUtil.h"
#include "jni/JniVm.h"

namespace {
void JNICALL gameExitCallback(JNIEnv*, jclass) { KZGameHelpUtil::gameExitCallback(); }

const JNINativeMethod kNatives[] = {
    {const_cast<char*>("gameExitCallback"), const_cast<char*>("()V"), reinterpret_cast<void*>(&gameExitCallback)},
};
}  // namespace

jni::NativeTable kzGameHelpUtilNatives() { return {kNatives, 1}; }
