#pragma once

#include <jni.h>

#include <string>
#include <vector>

// The one JVM of the contract suite, started by its main before any test with
// -Xcheck:jni, the stand-ins' jar on the class path, and the game's shared
// library loaded through NativeLibrary.load (so JNI_OnLoad ran as on the phone).
namespace jvmtest {

JavaVM* vm();
// The env of the main thread (the thread that created the VM).
JNIEnv* env();

// The engine's log lines written while the library loaded (JNI_OnLoad).
const std::vector<std::string>& loadLog();

// Everything the JVM printed (its warnings, -Xcheck:jni's included) since the
// last call; empties it.
std::string takeJvmOutput();

// The stand-ins' record of their calls since the last take, one a line.
std::string takeJavaCalls();

// Calls a static method of the tests' side of a stand-in straight through JNI
// (not through the seam under test). Fails the test on a Java exception.
void callJavaVoid(const char* className, const char* method, const char* signature, ...);

// A Java string of raw UTF-16 units (lone surrogates allowed); a local reference.
jstring javaString(const std::u16string& units);

// Runs the engine's main-thread queue (one frame of no time).
void runMainQueue();

}  // namespace jvmtest

#include <gtest/gtest.h>

namespace jvmtest {

// A clean slate per test: the engine's queue and log, the aggregator
// stand-in's record, the Java call log and the JVM's output.
class JvmTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace jvmtest
