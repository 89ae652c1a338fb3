#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace jni {

// The natives one phone class declares, registered when the library loads.
struct NativeTable {
    const JNINativeMethod* methods = nullptr;
    int count = 0;
};

// A phone-side class by its simple name, with its natives (null when it only
// receives calls). The list of them is entry/PhoneClasses.cpp.
struct PhoneClass {
    const char* name;
    NativeTable (*natives)();
};

// The JVM as the library sees it: the VM handle cached at load, the phone
// classes resolved then, an env for whichever thread asks.
class JniVm {
public:
    // From JNI_OnLoad, on the thread loading the library: keeps `vm`, resolves
    // each class once as a global reference (only this thread has the app's
    // class loader; a lookup from a native thread fails on the phone) and
    // registers its natives. A class that is missing is logged and skipped.
    static jint onLoad(JavaVM* vm, const std::vector<PhoneClass>& classes);

    // Null on the desktop host, where no VM loads the library.
    static JavaVM* vm();
    // This thread's env, attaching the thread if needed; such a thread is
    // detached when it ends. Null without a VM.
    static JNIEnv* env();
    // The global reference resolved at load, or null.
    static jclass phoneClass(const std::string& simpleName);

    // Logs ("JNI: <during> threw <exception>") and clears a pending
    // exception; returns whether there was one.
    static bool clearException(JNIEnv* env, const std::string& during);

    // A Java string of `text` (a local reference; invalid UTF-8 becomes U+FFFD),
    // or null with the exception cleared when the VM is out of memory.
    static jstring newString(JNIEnv* env, const std::string& text);
    // UTF-8 of a Java string; null gives "", lone surrogates U+FFFD.
    static std::string toUtf8(JNIEnv* env, jstring text);
};

}  // namespace jni
