// The aggregator SDK bridge: what the game hands the SDK (calls, role
// reports) and what the SDK's answers from its own thread do once the main
// thread runs them.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <thread>

#include "engine/Engine.h"
#include "KZHelpTool.h"
#include "UserData.h"
#include "YJGameSDKManager.h"
#include "aggregator/SFGameNativeInterface.h"
#include "support/EngineTest.h"

namespace {

// A fixed time, so that the expected records can be written out as literal text.
constexpr int64_t kNow = 1700000000;

class YJGameSDKManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SFGameNativeInterface::reset();
        UserData::resetAll();
        KZHelpTool::setCurrentTimeForTests(kNow);
        sdk->createAndSetupLoginCallback();
        sdk->createAndSetupExitCallback();
        sdk->createAndSetupPayResultCallback();
        // Comes after the callbacks are registered, so that a test's list of calls starts empty
        // whatever the registration recorded.
        SFGameNativeInterface::clearCalls();
    }
    void TearDown() override {
        KZHelpTool::setCurrentTimeForTests(0);
        UserData::resetAll();
        SFGameNativeInterface::reset();
        EngineTest::TearDown();
    }
    // Runs the answer on a thread of its own and waits for it. What the tests see right after is
    // the state with the answer given but no frame run yet.
    static void fromSdkThread(const std::function<void()>& answer) {
        std::thread thread(answer);
        thread.join();
    }
    static void setUser(const std::string& id, const std::string& name, int level, int money, bool isNew) {
        UserData::userID = id;
        UserData::userName = name;
        UserData::level = level;
        UserData::money = money;
        UserData::isNewUser = isNew;
    }
    // The record of a "setData(key,record)" call.
    static std::string recordOf(const std::string& call, const std::string& key) {
        // For "setData(levelup,{})" the prefix is the 16 characters up to and including the comma.
        // The 19 characters less those 16 and the closing bracket leave the 2 of "{}". A call of
        // another form comes back as a "not ..." text, which fails the comparison and shows the
        // call itself.
        const std::string prefix = "setData(" + key + ",";
        if (call.compare(0, prefix.size(), prefix) != 0 || call.back() != ')') return "not " + prefix + ": " + call;
        return call.substr(prefix.size(), call.size() - prefix.size() - 1);
    }

    YJGameSDKManager* sdk = YJGameSDKManager::getManager();
};

TEST_F(YJGameSDKManagerTest, LoginLogoutExitAndPayGoToTheSdk) {
    ASSERT_EQ(YJGameSDKManager::getManager(), sdk);
    sdk->login("login");
    sdk->logout("logout");
    sdk->onExit();
    sdk->pay(600, "600钻石", 1, "pid.1");
    // The address is a static that other tests share, so it is copied here and put back straight
    // after the second payment. That payment must carry the changed address, which shows that it
    // is read at each call.
    const std::string saved = YJGameSDKManager::CP_PAY_RESULT_URL;
    EXPECT_EQ(saved, "http://127.0.0.1:8080/MyWeb/yijie.jsp");
    YJGameSDKManager::CP_PAY_RESULT_URL = "https://pay.example.com/MyWeb/yijie.jsp";
    // Null texts must reach the SDK as empty ones, seen as the two empty places in the last
    // expected call.
    sdk->pay(48800, nullptr, 1, nullptr);
    YJGameSDKManager::CP_PAY_RESULT_URL = saved;
    EXPECT_EQ(SFGameNativeInterface::calls(),
              (std::vector<std::string>{"login(login)", "logout(logout)", "exit()",
                                        "pay(600,600钻石,1,pid.1,http://127.0.0.1:8080/MyWeb/yijie.jsp)",
                                        "pay(48800,,1,,https://pay.example.com/MyWeb/yijie.jsp)"}));
}

TEST_F(YJGameSDKManagerTest, RoleReportsAsATable) {
    struct Case {
        const char* name;
        std::string id, userName;
        int level, money;
        std::string record;
        bool logsBadId;
    };
    // The end of the record for a balance of 88, shared by most cases. The first case spells out
    // the whole record, and the last one has to, because its balance differs.
    const std::string tail = R"("zoneId":"1","zoneName":"狼人杀大区1","balance":"88","vip":"1","partyName":"无帮派","roleCTime":"1700000000","roleLevelMTime":"-1"})";
    // The role id goes out as a bare number, the other figures as quoted texts. An id counts only
    // if it is all digits and fits an int: "007" becomes 7 and 2147483647 stays, while 2147483648,
    // "-5", "abc" and an empty id become 0 with a log line. In the name, the stray byte ff and the
    // cut-off sequence e4 bd each turn into one replacement character, ef bf bd.
    const Case cases[] = {
        {"plain", "1001", "小明", 5, 88,
         R"({"roleId":1001,"roleName":"小明","roleLevel":"5","zoneId":"1","zoneName":"狼人杀大区1","balance":"88","vip":"1","partyName":"无帮派","roleCTime":"1700000000","roleLevelMTime":"-1"})",
         false},
        {"a quote and a backslash", "1001", "小\"明\\", 5, 88,
         R"({"roleId":1001,"roleName":"小\"明\\","roleLevel":"5",)" + tail, false},
        {"invalid bytes", "1001", "a\xff\xe4\xbd", 5, 88, "{\"roleId\":1001,\"roleName\":\"a\xef\xbf\xbd\xef\xbf\xbd\",\"roleLevel\":\"5\"," + tail, false},
        {"leading zeros", "007", "x", 5, 88, R"({"roleId":7,"roleName":"x","roleLevel":"5",)" + tail, false},
        {"largest int", "2147483647", "x", 5, 88, R"({"roleId":2147483647,"roleName":"x","roleLevel":"5",)" + tail, false},
        {"beyond int", "12345678901", "x", 5, 88, R"({"roleId":0,"roleName":"x","roleLevel":"5",)" + tail, true},
        {"just beyond int", "2147483648", "x", 5, 88, R"({"roleId":0,"roleName":"x","roleLevel":"5",)" + tail, true},
        {"letters", "abc", "x", 5, 88, R"({"roleId":0,"roleName":"x","roleLevel":"5",)" + tail, true},
        {"a sign", "-5", "x", 5, 88, R"({"roleId":0,"roleName":"x","roleLevel":"5",)" + tail, true},
        {"empty", "", "x", 5, 88, R"({"roleId":0,"roleName":"x","roleLevel":"5",)" + tail, true},
        {"negative figures", "1", "x", -1, -3,
         R"({"roleId":1,"roleName":"x","roleLevel":"-1","zoneId":"1","zoneName":"狼人杀大区1","balance":"-3","vip":"1","partyName":"无帮派","roleCTime":"1700000000","roleLevelMTime":"-1"})",
         false},
    };
    for (const Case& c : cases) {
        SFGameNativeInterface::clearCalls();
        // Without this, the line logged for one bad id would still be found in the cases after it.
        engine::LogSink::clear();
        setUser(c.id, c.userName, c.level, c.money, false);
        sdk->reportRole("enterServer", KZHelpTool::getCurrentTime());
        auto calls = SFGameNativeInterface::calls();
        ASSERT_EQ(calls.size(), 1u) << c.name;
        const std::string record = recordOf(calls[0], "enterServer");
        EXPECT_EQ(record, c.record) << c.name;
        // A check apart from the expected text: the record must also be JSON that a parser
        // accepts, whatever the name holds.
        rapidjson::Document parsed;
        parsed.Parse(record.c_str());
        EXPECT_FALSE(parsed.HasParseError()) << c.name;
        EXPECT_EQ(engine::LogSink::contains("is no role id, 0 reported"), c.logsBadId) << c.name;
    }
}

TEST_F(YJGameSDKManagerTest, TheLevelUpSwapsTheTwoTimesAndNowKeepsItsWidth) {
    setUser("1001", "小明", 6, 88, false);
    // 5000000000 does not fit 32 bits and would come out as 705032704 if it were narrowed on the
    // way. At a level-up the given time goes into roleLevelMTime and roleCTime is -1, the reverse
    // of the other reports.
    sdk->reportLevelUpRole(5000000000);
    auto calls = SFGameNativeInterface::calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(recordOf(calls[0], "levelup"),
              R"({"roleId":1001,"roleName":"小明","roleLevel":"6","zoneId":"1","zoneName":"狼人杀大区1","balance":"88","vip":"1","partyName":"无帮派","roleCTime":"-1","roleLevelMTime":"5000000000"})");
}

TEST_F(YJGameSDKManagerTest, ANewUserIsCreatedThenEntersAReturningOneOnlyEnters) {
    for (bool isNew : {true, false}) {
        SFGameNativeInterface::clearCalls();
        setUser("1001", "小明", 5, 88, isNew);
        sdk->reportLoginRole(kNow);
        auto calls = SFGameNativeInterface::calls();
        // A new user gives setRoleData, createrole and enterServer; a returning one lacks the
        // createrole in the middle. That is why the enterServer record is taken from the back of
        // the list.
        ASSERT_EQ(calls.size(), isNew ? 3u : 2u) << isNew;
        EXPECT_EQ(calls[0], "setRoleData(1001,小明,5,1,狼人杀大区1)");
        const std::string enter = recordOf(calls.back(), "enterServer");
        EXPECT_NE(enter.find(R"("roleCTime":"1700000000","roleLevelMTime":"-1")"), std::string::npos) << enter;
        if (isNew) {
            EXPECT_EQ(recordOf(calls[1], "createrole"), enter);
        }
    }
}

// Records what the SDK had been told when the game's scene is left.
class ExitProbe : public engine::Node {
public:
    // A copy taken at the moment the scene is left. It shows what had been called before that,
    // which the list read after the frame could not tell.
    std::vector<std::string> callsAtExit;
    void onExit() override {
        callsAtExit = SFGameNativeInterface::calls();
        Node::onExit();
    }
};

TEST_F(YJGameSDKManagerTest, TheExitAnswersEndTheGameOnTheMainThreadAfterTheSdkIsDestroyed) {
    struct Case {
        const char* name;
        std::function<void(SFNativeOnlineExitCallback*)> answer;
        const char* log;
        bool ends;
    };
    const Case cases[] = {
        {"confirmed", [](SFNativeOnlineExitCallback* cb) { cb->onSDKExit(true); },
         "onSDKExit: onSDKExit onSDKExit onSDKExit onSDKExit  ==  1", true},
        {"declined", [](SFNativeOnlineExitCallback* cb) { cb->onSDKExit(false); },
         "onSDKExit: onSDKExit onSDKExit onSDKExit onSDKExit  ==  0", false},
        {"no exit screen", [](SFNativeOnlineExitCallback* cb) { cb->onNoExiterProvide(); },
         "onSDKExit: onNoExiterProvide", true},
    };
    for (const Case& c : cases) {
        // A case that ends the game leaves the director ended, so each case needs a fresh engine.
        // Otherwise the declined case would start out ended by the confirmed one.
        testsupport::resetEngine(writablePath());
        SFGameNativeInterface::clearCalls();
        auto* director = engine::Director::getInstance();
        auto* scene = engine::Scene::create();
        auto* probe = engine::initAndAutorelease(new ExitProbe());
        scene->addChild(probe);
        // Ending the game lets go of the scene and its children. The extra reference keeps the
        // probe readable afterwards and is given back at the end of the loop.
        probe->retain();
        director->runWithScene(scene);
        runFrames(1);

        fromSdkThread([&c] { c.answer(SFGameNativeInterface::exitCallback()); });
        EXPECT_TRUE(engine::LogSink::contains(c.log)) << c.name;
        // The log line is written on the SDK's thread at once, but telling the SDK and ending the
        // game both wait for the next frame.
        EXPECT_EQ(SFGameNativeInterface::calls(), std::vector<std::string>{}) << c.name;
        EXPECT_FALSE(director->isEnded()) << c.name;

        runFrames(1);
        EXPECT_EQ(director->isEnded(), c.ends) << c.name;
        if (c.ends) {
            // Exactly one onDestroy, already recorded when the scene was left: the SDK is told
            // first, then the game ends.
            EXPECT_EQ(probe->callsAtExit, std::vector<std::string>{"onDestroy()"}) << c.name;
        } else {
            EXPECT_EQ(SFGameNativeInterface::calls(), std::vector<std::string>{}) << c.name;
            EXPECT_EQ(director->getRunningScene(), scene) << c.name;
        }
        probe->release();
    }
}

TEST_F(YJGameSDKManagerTest, TwoPaymentSuccessesRaiseTheRefreshBySixOnTheMainThread) {
    auto* pay = SFGameNativeInterface::payResultCallback();
    ASSERT_NE(pay, nullptr);
    fromSdkThread([pay] {
        pay->onSuccess("ok");
        pay->onSuccess("ok");
    });
    // The log shows both successes already, while the counter is untouched until a frame runs the
    // queued work on the main thread.
    EXPECT_EQ(UserData::needRefreshZuanShi, 0);
    EXPECT_EQ(engine::LogSink::count("支付成功"), 2u);
    runFrames(1);
    EXPECT_EQ(UserData::needRefreshZuanShi, 6);
}

TEST_F(YJGameSDKManagerTest, FailuresAndTheOrderNumberOnlyLog) {
    auto* pay = SFGameNativeInterface::payResultCallback();
    auto* login = SFGameNativeInterface::loginCallback();
    ASSERT_TRUE(pay && login);
    fromSdkThread([pay, login] {
        pay->onFailed("cancelled");
        pay->onOderNo("NO-20261231-7");
        // A null order number must be survived; the line expected below comes from the call before
        // it.
        pay->onOderNo(nullptr);
        login->onLoginFailed("reason", "");
        login->onLogout("");
    });
    for (const char* line : {"支付失败", "支付的订单号: NO-20261231-7", "登录失败", "YJOnlineLoginCallback  登出回调"}) {
        EXPECT_TRUE(engine::LogSink::contains(line)) << line;
    }
    // Checked before the frame, which would empty the queue and hide a function that had been
    // posted.
    EXPECT_EQ(engine::Director::getInstance()->getScheduler()->pendingMainThreadFunctions(), 0u);
    runFrames(1);
    EXPECT_EQ(UserData::needRefreshZuanShi, 0);
    EXPECT_FALSE(engine::Director::getInstance()->isEnded());
    EXPECT_TRUE(SFGameNativeInterface::calls().empty());
}

}  // namespace
