/*
 * Holds the library's link to the JVM: the VM handle, a map of global class references and the
 * attachment of native threads. onLoad() has to run first, because env() gives null until the VM
 * is stored and phoneClass() finds only what onLoad() put in the map. Exceptions are cleared close
 * to the call that raised them, since JNI allows very few calls while one is pending. Strings
 * cross as UTF-16 because JNI's own UTF-8 functions use a modified encoding.
 */
#include "JniVm.h"

#include <atomic>
#include <map>
#include <mutex>

#include "JavaCalls.h"
#include "engine/Log.h"
#include "Utf16.h"

namespace jni {

namespace {
std::atomic<JavaVM*> g_vm{nullptr};
std::mutex g_classesMutex;
// Keyed by the name as PhoneClass gives it, not by the qualified name.
std::map<std::string, jclass> g_classes;  // global references, kept for the process

// Detaches a thread that env() attached, when the thread ends.
struct ThreadDetacher {
    // Stays null on a thread that was already attached, such as one of Java's own, so that thread
    // is not detached here.
    JavaVM* vm = nullptr;
    ~ThreadDetacher() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local ThreadDetacher t_detacher;

class LocalFrame {
public:
    LocalFrame(JNIEnv* env, jint capacity) : _env(env), _pushed(env->PushLocalFrame(capacity) == JNI_OK) {
        if (!_pushed) JniVm::clearException(env, "PushLocalFrame");
    }
    ~LocalFrame() {
        // Popping after a failed push would drop a frame that belongs to someone else.
        if (_pushed) _env->PopLocalFrame(nullptr);
    }
    bool pushed() const { return _pushed; }

private:
    JNIEnv* _env;
    bool _pushed;
};
}  // namespace

jint JniVm::onLoad(JavaVM* vm, const std::vector<PhoneClass>& classes) {
    // Stored first, because env() on the next line reads it.
    g_vm.store(vm);
    JNIEnv* env = JniVm::env();
    if (!env) {
        engine::log("JNI: no env on the loading thread");
        return JNI_VERSION_1_6;
    }
    for (const PhoneClass& phoneClass : classes) {
        // One frame per class frees the local references at the end of each pass, also when the
        // pass leaves through continue.
        LocalFrame frame(env, 4);
        if (!frame.pushed()) break;
        const std::string name = qualifiedClassName(phoneClass.name);
        jclass local = env->FindClass(name.c_str());
        if (clearException(env, "FindClass " + name) || !local) {
            engine::log("JNI: phone class %s not found", name.c_str());
            continue;
        }
        // The local reference dies with the frame and is valid on this thread only; a global one
        // can be used later from other threads.
        jclass global = static_cast<jclass>(env->NewGlobalRef(local));
        if (!global) {
            clearException(env, "NewGlobalRef " + name);
            continue;
        }
        {
            std::lock_guard<std::mutex> lock(g_classesMutex);
            jclass& slot = g_classes[phoneClass.name];
            // A name listed twice, or a second load, replaces the entry, so the old global
            // reference is released rather than leaked.
            if (slot) env->DeleteGlobalRef(slot);
            slot = global;
        }
        if (!phoneClass.natives) continue;
        NativeTable table = phoneClass.natives();
        if (table.count <= 0) continue;
        // A native the class does not declare throws, whatever the result says.
        jint registered = env->RegisterNatives(global, table.methods, table.count);
        if (clearException(env, "RegisterNatives " + name) || registered != JNI_OK) {
            engine::log("JNI: natives of %s not registered", name.c_str());
        }
    }
    return JNI_VERSION_1_6;
}

JavaVM* JniVm::vm() { return g_vm.load(); }

JNIEnv* JniVm::env() {
    JavaVM* vm = g_vm.load();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK) return env;
    // Only a detached thread can be attached; another failure, such as an unsupported version,
    // gives null.
    if (state != JNI_EDETACHED) return nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        engine::log("JNI: could not attach a thread");
        return nullptr;
    }
    // Setting this arms the destructor for the current thread. Its next env() call finds the
    // thread attached and returns early, so attaching happens once.
    t_detacher.vm = vm;
    return env;
}

jclass JniVm::phoneClass(const std::string& simpleName) {
    std::lock_guard<std::mutex> lock(g_classesMutex);
    auto found = g_classes.find(simpleName);
    return found == g_classes.end() ? nullptr : found->second;
}

bool JniVm::clearException(JNIEnv* env, const std::string& during) {
    if (!env->ExceptionCheck()) return false;
    // Taken before the clear, which drops the pending exception; toString cannot be called until
    // that is done.
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string description = "an exception";
    if (env->PushLocalFrame(4) == JNI_OK) {
        jclass objectClass = env->FindClass("java/lang/Object");
        jmethodID toString = objectClass ? env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;") : nullptr;
        jobject text = toString && thrown ? env->CallObjectMethod(thrown, toString) : nullptr;
        // toString may throw as well; then the second exception is cleared and the general wording
        // stays.
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
        } else if (text) {
            description = toUtf8(env, static_cast<jstring>(text));
        }
        env->PopLocalFrame(nullptr);
    } else {
        // A failed push leaves an OutOfMemoryError pending.
        env->ExceptionClear();
    }
    if (thrown) env->DeleteLocalRef(thrown);
    engine::log("JNI: %s threw %s", during.c_str(), description.c_str());
    return true;
}

jstring JniVm::newString(JNIEnv* env, const std::string& text) {
    std::u16string units = utf8ToUtf16(text);
    // The count is in UTF-16 units, not characters: U+1F600 counts as 2.
    jstring result = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (!result) clearException(env, "NewString");
    return result;
}

std::string JniVm::toUtf8(JNIEnv* env, jstring text) {
    if (!text) return "";
    jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (!chars) {
        clearException(env, "GetStringChars");
        return "";
    }
    // The length is passed because the array need not end in a zero. The conversion must finish
    // before the release, after which chars is invalid.
    std::string result = utf16ToUtf8(reinterpret_cast<const char16_t*>(chars), static_cast<size_t>(length));
    env->ReleaseStringChars(text, chars);
    return result;
}

}  // namespace jni
