// KZMiSDKManager against the MiHelper stand-in in a real JVM: the two calls
// out, and the natives answering from a Java thread of their own.
#include <gtest/gtest.h>

#include <thread>

#include "Jvm.h"
#include "KZMiSDKManager.h"

namespace {

// One answer as the callback saw it, with the thread it ran on, so that the test can compare them
// after the queue has run.
struct LoginAnswer {
    int code;
    int64_t uid;
    std::string text;
    std::thread::id thread;
};

class MiHelperContractTest : public jvmtest::JvmTest {
protected:
    void SetUp() override {
        JvmTest::SetUp();
        // The callbacks below capture this fixture, which gtest destroys after each test, so the
        // manager starts every test from its reset state.
        KZMiSDKManager::getInstance()->resetForTests();
    }
    std::vector<LoginAnswer> logins;
    std::vector<int> logouts;
};

TEST_F(MiHelperContractTest, LoginAndLogoutReachTheirJavaMethods) {
    KZMiSDKManager::getInstance()->miLogin(nullptr);
    KZMiSDKManager::getInstance()->miLogout(nullptr);
    EXPECT_EQ(jvmtest::takeJavaCalls(), "MiHelper.miLogin\nMiHelper.miLogout");
}

TEST_F(MiHelperContractTest, TheLoginAnswerFromAJavaThreadReachesTheCallbackOnTheMainThread) {
    KZMiSDKManager::getInstance()->miLogin([this](int code, int64_t uid, std::string text) {
        logins.push_back({code, uid, std::move(text), std::this_thread::get_id()});
    });
    struct Case {
        int code;
        int64_t uid;
        std::u16string text;
        bool null;
        std::string expected;
    };
    // 1 << 40 does not fit in 32 bits, so a uid cut to an int would arrive as 0. The lone
    // surrogate d800 must come out as U+FFFD, the bytes ef bf bd, and a null string as empty text.
    // The literals are split before "b" because b is a hex digit and would join the escape.
    const Case cases[] = {
        {0, int64_t{1} << 40, u"小米玩家😀", false, "小米玩家😀"},
        {-1, -1, u"a\xd800" "b", false, "a\xef\xbf\xbd" "b"},
        {7, 0, u"", true, ""},
    };
    for (const Case& c : cases) {
        jstring text = c.null ? nullptr : jvmtest::javaString(c.text);
        // The arguments pass through C varargs, so each must have the exact width its signature
        // letter names: J needs a 64-bit jlong.
        jvmtest::callJavaVoid("MiHelper", "answerLogin", "(IJLjava/lang/String;)V", c.code, static_cast<jlong>(c.uid),
                              text);
        if (text) jvmtest::env()->DeleteLocalRef(text);
    }
    EXPECT_TRUE(logins.empty()) << "the answers wait for the main thread";
    jvmtest::runMainQueue();
    // Three answers from one miLogin: the callback stays registered after it has been called. The
    // ASSERT guards the indexing below.
    ASSERT_EQ(logins.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(logins[i].code, cases[i].code) << i;
        EXPECT_EQ(logins[i].uid, cases[i].uid) << i;
        EXPECT_EQ(logins[i].text, cases[i].expected) << i;
        EXPECT_EQ(logins[i].thread, std::this_thread::get_id()) << i;
    }
}

TEST_F(MiHelperContractTest, TheLogoutAnswerReachesItsCallback) {
    KZMiSDKManager::getInstance()->miLogout([this](int code) { logouts.push_back(code); });
    jvmtest::callJavaVoid("MiHelper", "answerLogout", "(I)V", 3);
    EXPECT_TRUE(logouts.empty());
    jvmtest::runMainQueue();
    EXPECT_EQ(logouts, std::vector<int>{3});
}

}  // namespace
