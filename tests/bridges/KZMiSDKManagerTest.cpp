// The Xiaomi bridge over the recorder: its two calls out and where the
// phone's answers go.
#include <gtest/gtest.h>

#include <thread>

#include "KZMiSDKManager.h"
#include "jni/JavaCallRecorder.h"
#include "support/EngineTest.h"

namespace {

// The manager is a singleton that outlives each fixture, while the callbacks below capture the
// fixture itself. The reset before and after each test stops one test's callbacks from being
// called in another.
class KZMiSDKManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mi->resetForTests();
    }
    void TearDown() override {
        mi->resetForTests();
        EngineTest::TearDown();
    }
    // The phone answers on a thread of its own.
    template <typename Answer>
    static void fromPhoneThread(Answer answer) {
        std::thread phone(answer);
        // The join means the answer has been handed over before the test goes on, so the next
        // runFrames is sure to find it.
        phone.join();
    }

    KZMiSDKManager* mi = KZMiSDKManager::getInstance();
    jni::JavaCallRecorder java;
    std::vector<std::string> logins;
    std::vector<int> logouts;
};

TEST_F(KZMiSDKManagerTest, LoginAndLogoutCallTheirJavaMethods) {
    mi->miLogin(nullptr);
    mi->miLogout(nullptr);
    EXPECT_EQ(java.callTexts(), (std::vector<std::string>{"MiHelper.miLogin ()V", "MiHelper.miLogout ()V"}));
}

TEST_F(KZMiSDKManagerTest, AnAnswerBeforeAnyLoginDoesNothing) {
    fromPhoneThread([this] {
        mi->finishLoginCall(0, 5, "early");
        mi->logoutCall(0);
    });
    runFrames(1);
    // The early answer must be dropped, not held back: one kept in a queue would reach this
    // callback during the next frame.
    mi->miLogin([this](int, int64_t, std::string text) { logins.push_back(text); });
    runFrames(1);
    EXPECT_TRUE(logins.empty());
}

TEST_F(KZMiSDKManagerTest, AnEmptyCallbackKeepsTheEarlierOneAndStillStartsTheLogin) {
    mi->miLogin([this](int code, int64_t uid, std::string text) {
        logins.push_back(std::to_string(code) + "," + std::to_string(uid) + "," + text);
    });
    mi->miLogout([this](int code) { logouts.push_back(code); });
    mi->miLogin(nullptr);
    mi->miLogout(nullptr);
    // Two calls with a callback and two with null make four, so a null callback does not suppress
    // the call to Java.
    EXPECT_EQ(java.calls().size(), 4u);
    fromPhoneThread([this] {
        // The uid is 2 to the power 40, 1099511627776, which needs more than 32 bits. Narrowed to
        // an int on the way it would arrive as 0.
        mi->finishLoginCall(0, int64_t{1} << 40, "玩家");
        mi->logoutCall(2);
    });
    EXPECT_TRUE(logins.empty()) << "nothing before the main thread runs it";
    runFrames(1);
    EXPECT_EQ(logins, std::vector<std::string>{"0,1099511627776,玩家"});
    EXPECT_EQ(logouts, std::vector<int>{2});
}

TEST_F(KZMiSDKManagerTest, AnAnswerReachesTheLatestCallback) {
    mi->miLogin([this](int, int64_t, std::string) { logins.push_back("first"); });
    fromPhoneThread([this] { mi->finishLoginCall(1, -1, ""); });
    // The answer is already waiting when this callback replaces the first, so the manager has to
    // look up its callback when the main thread runs the answer, not when the phone gives it.
    mi->miLogin([this](int, int64_t, std::string) { logins.push_back("second"); });
    runFrames(1);
    EXPECT_EQ(logins, std::vector<std::string>{"second"});
}

}  // namespace
