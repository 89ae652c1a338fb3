// The phone-side classes of the Java package (jni::kJavaPackage), resolved
// once when the library loads. A class with natives names the function that
// gives their table; it lives beside its bridge as <Class>Natives.cpp.
#include <vector>

#include "jni/JniVm.h"

jni::NativeTable miHelperNatives();
jni::NativeTable kzGameHelpUtilNatives();
jni::NativeTable kzAlipayKitNatives();
jni::NativeTable kzWeChatPayKitNatives();

std::vector<jni::PhoneClass> phoneClasses() {
    return {
        {"MiHelper", miHelperNatives},
        {"KZGameHelpUtil", kzGameHelpUtilNatives},
        {"KZAlipayKit", kzAlipayKitNatives},
        {"KZWeChatPayKit", kzWeChatPayKitNatives},
        {"AgoraVideoKit", nullptr},
    };
}
