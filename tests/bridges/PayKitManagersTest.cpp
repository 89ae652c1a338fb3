// The Alipay and WeChat Pay bridges over the recorder: the calls out, what a
// missing method leaves, and where the kits' answers go.
#include <gtest/gtest.h>

#include <thread>

#include "KZAlipayPayKitManager.h"
#include "KZWeChatPaySDKManager.h"
#include "engine/Log.h"
#include "jni/JavaCallRecorder.h"
#include "support/EngineTest.h"

namespace {

// Both managers are singletons that outlive a test, so they are reset before and after each case.
// The callbacks below capture the fixture, which is gone once its test ends.
class PayKitManagersTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        alipay->resetForTests();
        wechat->resetForTests();
    }
    void TearDown() override {
        alipay->resetForTests();
        wechat->resetForTests();
        EngineTest::TearDown();
    }
    // The join comes before the return, so the answer has been handed over completely when the
    // test goes on, and its next check does not race with the phone's thread.
    template <typename Answer>
    static void fromPhoneThread(Answer answer) {
        std::thread phone(answer);
        phone.join();
    }

    KZAlipayPayKitManager* alipay = KZAlipayPayKitManager::getInstance();
    KZWeChatPaySDKManager* wechat = KZWeChatPaySDKManager::getInstance();
    jni::JavaCallRecorder java;
    // Filled only by the callbacks, in the order they run. It has no lock because they are
    // expected on the main thread, inside runFrames.
    std::vector<std::string> answers;
};

TEST_F(PayKitManagersTest, EachPayCallsItsStaticMethodWithTheTextsInOrder) {
    alipay->pay("order=1&sign=x", [](bool) {});
    alipay->alipay("a", "b", "c", "d", nullptr);
    wechat->pay("f1", "f2", "f3", "f4", "f5", "f6", [](int) {});
    // The JNI descriptor of one string argument. A signature repeats it once per text and ends in
    // V for a void method, so the WeChat call with six texts needs six of them.
    const std::string s = "Ljava/lang/String;";
    EXPECT_EQ(java.callTexts(),
              (std::vector<std::string>{
                  "KZAlipayKit.pay (" + s + ")V \"order=1&sign=x\"",
                  "KZAlipayKit.alipay (" + s + s + s + s + ")V \"a\", \"b\", \"c\", \"d\"",
                  "KZWeChatPayKit.pay (" + s + s + s + s + s + s + ")V \"f1\", \"f2\", \"f3\", \"f4\", \"f5\", \"f6\""}));
    EXPECT_TRUE(engine::LogSink::contains("### 支付宝支付回调不会NULL"));
    EXPECT_TRUE(engine::LogSink::contains("### pay支付宝方法存在"));
    EXPECT_TRUE(engine::LogSink::contains("### alipay支付宝方法存在"));
    EXPECT_TRUE(engine::LogSink::contains("### 支付回调不为NULL"));
    EXPECT_TRUE(engine::LogSink::contains("### 支付方法存在"));
}

TEST_F(PayKitManagersTest, AMissingMethodIsNotCalledAndNotReportedAndTheNextCallWorks) {
    java.setMissing("KZAlipayKit", "pay");
    java.setMissing("KZWeChatPayKit", "pay");
    alipay->pay("o", nullptr);
    wechat->pay("1", "2", "3", "4", "5", "6", nullptr);
    EXPECT_TRUE(java.calls().empty());
    EXPECT_EQ(java.missed().size(), 2u);
    // The three "method exists" lines checked in the test above all end in this text, so one
    // search rules out each of them.
    EXPECT_FALSE(engine::LogSink::contains("方法存在"));
    // A failed JNI method lookup leaves a Java exception pending, which has to be cleared before
    // further JNI calls. Only pay was set missing on this class, so alipay must still get through.
    alipay->alipay("a", "b", "c", "d", nullptr);
    EXPECT_EQ(java.calls().size(), 1u);
}

TEST_F(PayKitManagersTest, AnswersFromThePhoneThreadReachTheLatestCallbackOnlyWhenTheMainQueueRuns) {
    alipay->pay("first", [this](bool) { answers.push_back("first"); });
    // This answer is queued while the first callback is in place, but no frame runs before the
    // second pay replaces it. It therefore arrives as "second 1": the callback is looked up when
    // the queue runs, not when the answer comes in.
    fromPhoneThread([this] { alipay->alipayResponseCallback(true); });
    alipay->pay("second", [this](bool ok) { answers.push_back(std::string("second ") + (ok ? "1" : "0")); });
    wechat->pay("1", "2", "3", "4", "5", "6", [this](int code) { answers.push_back("wechat " + std::to_string(code)); });
    fromPhoneThread([this] {
        alipay->alipayResponseCallback(false);
        wechat->payResponseCallback(-1);
        wechat->payResponseCallback(7);
    });
    EXPECT_TRUE(answers.empty());
    runFrames(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"second 1", "second 0", "wechat -1", "wechat 7"}));
}

TEST_F(PayKitManagersTest, AnEmptyCallbackClearsTheEarlierOne) {
    alipay->pay("a", [this](bool) { answers.push_back("alipay"); });
    wechat->pay("1", "2", "3", "4", "5", "6", [this](int) { answers.push_back("wechat"); });
    // The callback was set through pay and is cleared through alipay, so both calls share one
    // slot. The answers that follow find no callback and must pass without effect.
    alipay->alipay("a", "b", "c", "d", nullptr);
    wechat->pay("1", "2", "3", "4", "5", "6", nullptr);
    fromPhoneThread([this] {
        alipay->alipayResponseCallback(true);
        wechat->payResponseCallback(0);
    });
    runFrames(1);
    EXPECT_TRUE(answers.empty());
}

}  // namespace
