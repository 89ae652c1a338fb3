// The Alipay and WeChat Pay bridges against their stand-ins in a real JVM:
// the three calls out with their exact signatures and argument order, the
// two natives answering from a Java thread of their own, a call that cannot
// be made and one that throws.
#include <gtest/gtest.h>

#include <thread>

#include "Jvm.h"
#include "KZAlipayPayKitManager.h"
#include "KZWeChatPaySDKManager.h"
#include "engine/Log.h"
#include "jni/JavaCalls.h"

namespace {

class PayKitsContractTest : public jvmtest::JvmTest {
protected:
    void SetUp() override {
        JvmTest::SetUp();
        alipay->resetForTests();
        wechat->resetForTests();
    }
    // Tests register lambdas that capture their locals by reference. The managers are reset first,
    // before the base class checks the JVM's output and resets the queue.
    void TearDown() override {
        alipay->resetForTests();
        wechat->resetForTests();
        JvmTest::TearDown();
    }

    // Set when the fixture is constructed, which is before SetUp uses them.
    KZAlipayPayKitManager* alipay = KZAlipayPayKitManager::getInstance();
    KZWeChatPaySDKManager* wechat = KZWeChatPaySDKManager::getInstance();
};

TEST_F(PayKitsContractTest, TextsReachTheKitsAsWellFormedUtf16InArgumentOrder) {
    // UTF-16 units: 订 8ba2, 单 5355, 😀 d83d de00, an invalid byte fffd.
    alipay->pay("订单😀", nullptr);
    // ff is never valid in UTF-8, so it becomes one fffd while its neighbours 61 and 62 survive.
    // The literal is split because "\xffb" would read as a single escape.
    alipay->pay("a\xff" "b", nullptr);
    // A null text arrives in Java as an empty string, hence the line below that ends after "pay ".
    alipay->pay(nullptr, nullptr);
    // c3 opens a two-byte character whose second byte never comes; that gives one fffd.
    alipay->alipay("1", "二", nullptr, "\xc3", nullptr);
    EXPECT_EQ(jvmtest::takeJavaCalls(),
              "KZAlipayKit.pay 8ba2 5355 d83d de00\n"
              "KZAlipayKit.pay 61 fffd 62\n"
              "KZAlipayKit.pay \n"
              "KZAlipayKit.alipay 31 | 4e8c |  | fffd");
    // e4 b8 are the first two bytes of a three-byte character, and the cut sequence gives a single
    // fffd, not one for each byte. The null fourth text leaves its place empty, so the later
    // arguments keep their positions.
    wechat->pay("1", "商户", "😀", nullptr, "\xe4\xb8", "6", nullptr);
    EXPECT_EQ(jvmtest::takeJavaCalls(), "KZWeChatPayKit.pay 31 | 5546 6237 | d83d de00 |  | fffd | 36");
    EXPECT_EQ(jvmtest::takeJvmOutput(), "");
}

TEST_F(PayKitsContractTest, AnswersFromAJavaThreadReachTheLatestCallbackOnTheMainThread) {
    std::vector<std::string> answers;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Replaced by the next pay before any answer comes; a "first ..." entry in answers would show
    // that the old callback was still used.
    alipay->pay("first", [&](bool ok) { answers.push_back(std::string("first ") + (ok ? "true" : "false")); });
    alipay->pay("second", [&](bool ok) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        answers.push_back(std::string("alipay ") + (ok ? "true" : "false"));
    });
    wechat->pay("1", "2", "3", "4", "5", "6", [&](int code) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        answers.push_back("wechat " + std::to_string(code));
    });
    jvmtest::callJavaVoid("KZAlipayKit", "answer", "(Z)V", JNI_TRUE);
    // A second answer to the same call: the callback is kept after the first one, so both results
    // are expected, in the order they were sent.
    jvmtest::callJavaVoid("KZAlipayKit", "answer", "(Z)V", JNI_FALSE);
    jvmtest::callJavaVoid("KZWeChatPayKit", "answer", "(I)V", static_cast<jint>(-2));
    jvmtest::callJavaVoid("KZWeChatPayKit", "answer", "(I)V", static_cast<jint>(0));
    EXPECT_TRUE(answers.empty()) << "the answers wait for the main thread";
    jvmtest::runMainQueue();
    EXPECT_EQ(answers, (std::vector<std::string>{"alipay true", "alipay false", "wechat -2", "wechat 0"}));
}

TEST_F(PayKitsContractTest, AnAnswerAfterAnEmptyCallbackIsDropped) {
    int answers = 0;
    wechat->pay("1", "2", "3", "4", "5", "6", [&](int) { ++answers; });
    // A null callback replaces the earlier one instead of leaving it in place, so the answer finds
    // nobody and the count stays 0.
    wechat->pay("1", "2", "3", "4", "5", "6", nullptr);
    jvmtest::callJavaVoid("KZWeChatPayKit", "answer", "(I)V", static_cast<jint>(0));
    jvmtest::runMainQueue();
    EXPECT_EQ(answers, 0);
}

TEST_F(PayKitsContractTest, AMissingOrThrowingKitMethodIsClearedAndTheNextCallWorks) {
    // A method the class does not have (the kit of another app version).
    EXPECT_FALSE(jni::callStaticVoid("KZAlipayKit", "pay", "(Ljava/lang/String;Ljava/lang/String;)V",
                                     {jni::JavaValue("a"), jni::JavaValue("b")}));
    // A failed method lookup leaves a NoSuchMethodError pending in JNI, and most JNI calls are not
    // allowed until it is cleared; callStaticVoid must do that itself.
    EXPECT_FALSE(jvmtest::env()->ExceptionCheck());
    alipay->pay("x", nullptr);
    EXPECT_EQ(jvmtest::takeJavaCalls(), "KZAlipayKit.pay 78");

    for (const char* kit : {"KZAlipayKit", "KZWeChatPayKit"}) {
        // Cleared for each kit, so that the exception logged for the first cannot satisfy the
        // check for the second.
        engine::LogSink::clear();
        jvmtest::callJavaVoid(kit, "throwOnNextCall", "()V");
        if (std::string(kit) == "KZAlipayKit") {
            alipay->pay("x", nullptr);
        } else {
            wechat->pay("1", "2", "3", "4", "5", "6", nullptr);
        }
        EXPECT_TRUE(engine::LogSink::contains("java.lang.IllegalStateException")) << kit;
        EXPECT_FALSE(engine::LogSink::contains("方法存在")) << kit;
        EXPECT_FALSE(jvmtest::env()->ExceptionCheck()) << kit;
    }
    // The throwing calls left no record, and the throw is used up by one call: the next pay of
    // each kit goes through, with 79 for "y".
    EXPECT_EQ(jvmtest::takeJavaCalls(), "");
    alipay->pay("y", nullptr);
    wechat->pay("1", "2", "3", "4", "5", "6", nullptr);
    EXPECT_EQ(jvmtest::takeJavaCalls(), "KZAlipayKit.pay 79\nKZWeChatPayKit.pay 31 | 32 | 33 | 34 | 35 | 36");
}

}  // namespace
