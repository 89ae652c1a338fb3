// Starts the suite's one JVM, loads the game's library through Java, runs the tests.
#include <gtest/gtest.h>
#include <jni.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include "engine/Director.h"
#include "engine/Log.h"
#include "Jvm.h"
#include "jni/JavaCalls.h"

namespace {
// JNI_CreateJavaVM in main fills both. A JNIEnv belongs to one thread, so g_env, and every helper
// here that goes through env(), must be used on the main thread; other threads have to get their
// own env from the VM.
JavaVM* g_vm = nullptr;
JNIEnv* g_env = nullptr;
// The JVM may print from its own threads while a test takes the text, so g_output is touched under
// this lock.
std::mutex g_outputMutex;
std::string g_output;
std::vector<std::string> g_loadLog;

// The JVM prints everything through this hook, -Xcheck:jni's warnings included.
jint JNICALL captureOutput(FILE* stream, const char* format, va_list args) {
    char buffer[4096];
    va_list copy;
    va_copy(copy, args);
    // vsnprintf uses up the va_list it is given, so it gets the copy and args stays fresh for the
    // vfprintf below.
    int length = vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (length > 0) {
        std::lock_guard<std::mutex> lock(g_outputMutex);
        // vsnprintf returns the length the whole text needs, not what it wrote: for a message of
        // 5000 characters the buffer holds 4095 and the terminator, so the count is cut to 4095.
        // The stream still gets the full text.
        g_output.append(buffer, std::min<size_t>(static_cast<size_t>(length), sizeof buffer - 1));
    }
    return vfprintf(stream, format, args);
}

std::string className(const char* simpleName) { return jni::qualifiedClassName(simpleName); }
}  // namespace

namespace jvmtest {

JavaVM* vm() { return g_vm; }
JNIEnv* env() { return g_env; }

const std::vector<std::string>& loadLog() { return g_loadLog; }

std::string takeJvmOutput() {
    std::lock_guard<std::mutex> lock(g_outputMutex);
    std::string output;
    output.swap(g_output);
    return output;
}

void callJavaVoid(const char* simpleName, const char* method, const char* signature, ...) {
    JNIEnv* e = env();
    jclass cls = e->FindClass(className(simpleName).c_str());
    // ASSERT_NE returns from this function alone, so the caller goes on after a failed lookup;
    // main therefore asks HasFailure after the load.
    ASSERT_NE(cls, nullptr) << simpleName;
    jmethodID id = e->GetStaticMethodID(cls, method, signature);
    ASSERT_NE(id, nullptr) << simpleName << "." << method << " " << signature;
    va_list args;
    va_start(args, signature);
    e->CallStaticVoidMethodV(cls, id, args);
    va_end(args);
    bool threw = e->ExceptionCheck();
    // The exception is described and cleared before the test is failed, so that it does not stay
    // pending for the next JNI call.
    if (threw) {
        e->ExceptionDescribe();
        e->ExceptionClear();
    }
    e->DeleteLocalRef(cls);
    EXPECT_FALSE(threw) << simpleName << "." << method;
}

std::string takeJavaCalls() {
    JNIEnv* e = env();
    jclass cls = e->FindClass(className("CallLog").c_str());
    jmethodID take = e->GetStaticMethodID(cls, "take", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(e->CallStaticObjectMethod(cls, take));
    if (e->ExceptionCheck()) {
        e->ExceptionDescribe();
        e->ExceptionClear();
    }
    const char* chars = text ? e->GetStringUTFChars(text, nullptr) : nullptr;
    std::string result = chars ? chars : "";
    if (chars) e->ReleaseStringUTFChars(text, chars);
    e->DeleteLocalRef(text);
    e->DeleteLocalRef(cls);
    return result;
}

jstring javaString(const std::u16string& units) {
    // The length is passed along, so embedded zeros and lone surrogates go through unchanged.
    return env()->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

void runMainQueue() { engine::Director::getInstance()->mainLoop(0.f); }

}  // namespace jvmtest

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);

    std::string classPath = std::string("-Djava.class.path=") + WW_JVM_CLASS_PATH;
    // The options below hold pointers into classPath and library, so both strings must live until
    // the VM is created.
    std::string library = std::string("-Dwerewolf.nativeLibrary=") + WW_NATIVE_LIBRARY;
    JavaVMOption options[] = {
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>(library.c_str()), nullptr},
        {const_cast<char*>("-Xmx64m"), nullptr},
        {const_cast<char*>("-XX:TieredStopAtLevel=1"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureOutput)},
    };
    JavaVMInitArgs init{};
    init.version = JNI_VERSION_1_8;
    init.nOptions = static_cast<jint>(sizeof options / sizeof options[0]);
    init.options = options;
    // An option the JVM does not know makes the start fail instead of being skipped.
    init.ignoreUnrecognized = JNI_FALSE;
    if (JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&g_env), &init) != JNI_OK) {
        fprintf(stderr, "could not start the JVM\n");
        return 1;
    }
    engine::LogSink::clear();
    jvmtest::callJavaVoid("NativeLibrary", "load", "()V");
    // Copied now, because JvmTest::SetUp clears the sink before each test.
    g_loadLog = engine::LogSink::lines();
    if (::testing::Test::HasFailure()) return 1;

    int status = RUN_ALL_TESTS();
    // The JVM's threads still run; leave without tearing down statics beneath them.
    fflush(stdout);
    // _exit does not flush stdio buffers, so both streams are flushed by hand first.
    fflush(stderr);
    _exit(status);
}
