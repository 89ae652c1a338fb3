// The seam against a real JVM: every supported type both ways, texts in both
// directions, what a missing class, a missing method and a throwing method
// leave behind, a native thread, and a long run under -Xcheck:jni.
#include <gtest/gtest.h>

#include <thread>

#include "Jvm.h"
#include "engine/Log.h"
#include "jni/JavaCalls.h"
#include "analytics/AnalyticsKit.h"
#include "jni/JniVm.h"

using jni::JavaValue;

// The library's own list of phone classes (platform/jni/entry/PhoneClasses.cpp).
std::vector<jni::PhoneClass> phoneClasses();

namespace {

class JniSeamContractTest : public jvmtest::JvmTest {};

const int64_t kTwoTo40 = int64_t{1} << 40;

TEST_F(JniSeamContractTest, LoadingTheLibraryResolvedThePhoneClassesAndStartedTheApplicationWithTheVm) {
    EXPECT_EQ(jni::JniVm::vm(), jvmtest::vm());
    EXPECT_EQ(AnalyticsKit::javaVm(), jvmtest::vm());
    // Every listed class has its stand-in here, and every native its Java declaration.
    for (const jni::PhoneClass& phoneClass : phoneClasses()) {
        EXPECT_NE(jni::JniVm::phoneClass(phoneClass.name), nullptr) << phoneClass.name;
    }
    for (const std::string& line : jvmtest::loadLog()) EXPECT_EQ(line.find("JNI:"), std::string::npos) << line;
}

void JNICALL nativeWithoutJavaDeclaration(JNIEnv*, jclass) {}

TEST_F(JniSeamContractTest, AtLoadAMissingClassOrAnUndeclaredNativeIsLoggedAndTheRestResolved) {
    static const JNINativeMethod stray[] = {{const_cast<char*>("noSuchNative"), const_cast<char*>("()V"),
                                             reinterpret_cast<void*>(&nativeWithoutJavaDeclaration)}};
    const std::vector<jni::PhoneClass> classes = {
        {"NoSuchPhoneClass", nullptr},
        {"CallLog", [] { return jni::NativeTable{stray, 1}; }},
        {"ContractProbe", nullptr},
    };
    jni::JniVm::onLoad(jvmtest::vm(), classes);
    EXPECT_TRUE(engine::LogSink::contains("JNI: phone class com/kz/werewolf/NoSuchPhoneClass not found"));
    EXPECT_TRUE(engine::LogSink::contains("JNI: natives of com/kz/werewolf/CallLog not registered"));
    EXPECT_FALSE(jvmtest::env()->ExceptionCheck());
    EXPECT_NE(jni::JniVm::phoneClass("ContractProbe"), nullptr);
    EXPECT_TRUE(jni::callStaticVoid("MiHelper", "miLogin", "()V"));
    EXPECT_EQ(jvmtest::takeJavaCalls(), "MiHelper.miLogin");
}

TEST_F(JniSeamContractTest, EachTypeGoesInAndComesBack) {
    EXPECT_EQ(jni::callStaticBoolean("ContractProbe", "not", "(Z)Z", {JavaValue(true)}), false);
    EXPECT_EQ(jni::callStaticLong("ContractProbe", "plusOne", "(J)J", {JavaValue(kTwoTo40)}), kTwoTo40 + 1);
    EXPECT_EQ(jni::callStaticLong("ContractProbe", "plusOne", "(J)J", {JavaValue(int64_t{-2})}), -1);
    EXPECT_EQ(jni::callStaticString("ContractProbe", "describe", "(ZIJLjava/lang/String;)Ljava/lang/String;",
                                    {JavaValue(true), JavaValue(-5), JavaValue(kTwoTo40), JavaValue("狼人")}),
              "true,-5,1099511627776,狼人");
}

TEST_F(JniSeamContractTest, TextsBecomeWellFormedUtf16) {
    struct Case {
        const char* name;
        std::string utf8;
        const char* units;
    };
    const Case cases[] = {
        {"Chinese and an emoji as a surrogate pair", "你好😀", "4f60 597d d83d de00"},
        {"empty", "", ""},
        {"a stray byte", "a\xff" "b", "61 fffd 62"},
        {"a cut sequence", "a\xe4\xbd", "61 fffd"},
        {"an encoded surrogate", "\xed\xa0\x80", "fffd fffd fffd"},
        {"an overlong slash", "\xc0\xaf", "fffd fffd"},
        {"an embedded zero", std::string("a\0b", 3), "61 0 62"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jni::callStaticString("ContractProbe", "units", "(Ljava/lang/String;)Ljava/lang/String;",
                                        {JavaValue(c.utf8)}),
                  c.units)
            << c.name;
    }
}

TEST_F(JniSeamContractTest, JavaTextsComeBackAsValidUtf8) {
    EXPECT_EQ(jni::callStaticString("ContractProbe", "echo", "(Ljava/lang/String;)Ljava/lang/String;",
                                    {JavaValue("小明😀")}),
              "小明😀");
    EXPECT_EQ(jni::callStaticString("ContractProbe", "loneSurrogate", "()Ljava/lang/String;"), "a\xef\xbf\xbd" "b");
    EXPECT_EQ(jni::callStaticString("ContractProbe", "nothing", "()Ljava/lang/String;"), "");
}

TEST_F(JniSeamContractTest, AMissingClassOrMethodIsNotCalledAndLeavesNoExceptionBehind) {
    struct Case {
        const char* className;
        const char* method;
        const char* thrown;
    };
    const Case cases[] = {
        {"NoSuchPhoneClass", "miLogin", "java.lang.NoClassDefFoundError"},
        {"MiHelper", "noSuchMethod", "java.lang.NoSuchMethodError"},
        {"MiHelper", "finishLoginCall", "java.lang.NoSuchMethodError"},  // a native, of another signature
    };
    for (const Case& c : cases) {
        engine::LogSink::clear();
        EXPECT_FALSE(jni::callStaticVoid(c.className, c.method, "()V")) << c.className << "." << c.method;
        EXPECT_TRUE(engine::LogSink::contains(c.thrown)) << c.className << "." << c.method;
        EXPECT_FALSE(jvmtest::env()->ExceptionCheck());
        EXPECT_TRUE(jni::callStaticVoid("MiHelper", "miLogin", "()V"));
    }
    EXPECT_EQ(jvmtest::takeJavaCalls(), "MiHelper.miLogin\nMiHelper.miLogin\nMiHelper.miLogin");
}

TEST_F(JniSeamContractTest, AThrowingMethodIsLoggedAndCleared) {
    EXPECT_FALSE(jni::callStaticVoid("ContractProbe", "fail", "()V"));
    EXPECT_TRUE(engine::LogSink::contains("java.lang.IllegalStateException: probe failure"));
    EXPECT_EQ(jni::callStaticInt("ContractProbe", "failInt", "()I"), std::nullopt);
    EXPECT_TRUE(engine::LogSink::contains("java.lang.IllegalArgumentException: probe int failure"));
    EXPECT_FALSE(jvmtest::env()->ExceptionCheck());
    EXPECT_EQ(jni::callStaticString("ContractProbe", "echo", "(Ljava/lang/String;)Ljava/lang/String;",
                                    {JavaValue("still works")}),
              "still works");
}

TEST_F(JniSeamContractTest, ArgumentsThatDoNotFitTheSignatureCallNothing) {
    auto before = jni::callStaticInt("ContractProbe", "pings", "()I");
    EXPECT_FALSE(jni::callStaticVoid("ContractProbe", "ping", "(Ljava/lang/String;I)V", {JavaValue(5)}));
    EXPECT_FALSE(jni::callStaticVoid("ContractProbe", "ping", "(Ljava/lang/String;I)I", {JavaValue("x"), JavaValue(1)}));
    EXPECT_FALSE(jni::callStaticVoid("ContractProbe", "ping", "(Ljava/lang/Object;I)V", {JavaValue("x"), JavaValue(1)}));
    EXPECT_EQ(jni::callStaticInt("ContractProbe", "pings", "()I"), before);
}

TEST_F(JniSeamContractTest, ANativeThreadIsAttachedForItsCallsAndDetachedWhenItEnds) {
    const auto liveThreads = [] { return jni::callStaticInt("ContractProbe", "liveThreads", "()I").value_or(-1); };
    const int before = liveThreads();
    std::optional<std::string> echoed;
    int during = 0;
    std::thread native([&] {
        echoed = jni::callStaticString("ContractProbe", "echo", "(Ljava/lang/String;)Ljava/lang/String;",
                                       {JavaValue("from a native thread")});
        jni::callStaticVoid("MiHelper", "miLogout", "()V");
        during = liveThreads();
    });
    native.join();
    EXPECT_EQ(during, before + 1);
    EXPECT_EQ(liveThreads(), before);
    EXPECT_EQ(echoed, "from a native thread");
    EXPECT_EQ(jvmtest::takeJavaCalls(), "MiHelper.miLogout");
}

TEST_F(JniSeamContractTest, TenThousandCallsKeepNoLocalReferencesAndRaiseNoCheckWarning) {
    auto before = jni::callStaticInt("ContractProbe", "pings", "()I").value_or(-1);
    for (int i = 0; i < 10000; ++i) {
        ASSERT_TRUE(jni::callStaticVoid("ContractProbe", "ping", "(Ljava/lang/String;I)V",
                                        {JavaValue("第" + std::to_string(i) + "次"), JavaValue(i)}));
    }
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(jni::callStaticString("ContractProbe", "echo", "(Ljava/lang/String;)Ljava/lang/String;",
                                        {JavaValue("回声")}),
                  "回声");
    }
    EXPECT_EQ(jni::callStaticInt("ContractProbe", "pings", "()I"), before + 10000);
    // TearDown checks the JVM's output for -Xcheck:jni warnings.
}

}  // namespace
