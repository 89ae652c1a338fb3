// The library's entry when the phone's JVM loads it (built into the shared
// library only, so that the unit-test programs have no JNI_OnLoad).
#include <jni.h>

#include <vector>

#include "AppEntry.h"
#include "jni/JniVm.h"

std::vector<jni::PhoneClass> phoneClasses();

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    jint version = jni::JniVm::onLoad(vm, phoneClasses());
    libraryInit(vm);
    return version;
}
