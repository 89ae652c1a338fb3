// The WeChat login's token store, authorisation and refresh: fresh settings
// under a temporary writable path, the social SDK answering from a thread of
// its own, the refresh endpoint on a loopback HTTP server, the clock set.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>
#include <string>
#include <thread>

#include "KZHelpTool.h"
#include "KZUMSocialWEIXINManager.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "engine/network/HttpClient.h"
#include "secure/LocalKeyTokenProtector.h"
#include "secure/TokenProtector.h"
#include "social/UMSocialController.h"
#include "support/EngineTest.h"
#include "support/LoopbackHttpServer.h"

namespace {

using Data = std::map<std::string, std::string>;
using testsupport::LoopbackHttpServer;

// Tests set the clock to this second and count from it, so expiries can be compared exactly. It
// fits a 32-bit int, which the casts to the settings' integer type rely on.
constexpr int64_t kStart = 1700000000;
// The settings entries that must vanish together when a login is dropped. A key added to the
// manager's store has to be added here too, or hasAnyKey would miss it being left behind.
const char* const kKeys[] = {"WX_ACCESSTOKEN", "WX_ACCESS_EXP", "WX_OPENID", "WX_REFRESHTOKEN", "WX_REFRESH_EXP"};
const char* const kRefreshPath = "/sns/oauth2/refresh_token";

// The three arguments of a token callback, used both to record a call and to state the expected
// one. A failure is expected as false with two empty strings.
struct Answer {
    bool ok;
    std::string token;
    std::string openid;
};

class WeChatManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The clock is set before baseInit, which compares the stored expiries with it.
        KZHelpTool::setCurrentTimeForTests(kStart);
        UMSocialController::reset();
        // The endpoint is static and shared by all tests, so it is saved here and put back in
        // TearDown. One test also checks the saved text itself.
        savedUrl = KZUMSocialWEIXINManager::WX_REFRESH_URL;
        KZUMSocialWEIXINManager::WX_REFRESH_URL = http.url(kRefreshPath);
        manager = KZUMSocialWEIXINManager::getManager();
        ASSERT_NE(manager, nullptr);
        // The manager is shared between tests and may still hold the tokens of the one before;
        // loading the empty settings replaces them.
        manager->baseInit();  // the fresh, empty settings
    }
    void TearDown() override {
        // The client goes first, while the loopback server, a member of the fixture, still exists
        // and the engine is still up.
        engine::HttpClient::destroyInstance();
        KZUMSocialWEIXINManager::WX_REFRESH_URL = savedUrl;
        KZHelpTool::setCurrentTimeForTests(0);
        UMSocialController::reset();
        EngineTest::TearDown();
    }

    engine::UserDefault* settings() const { return engine::UserDefault::getInstance(); }
    std::string settingsFile() const {
        // Reads the raw bytes on disk, so a check sees what is really stored and not what the
        // settings object would hand out.
        return engine::FileUtils::getInstance()->getDataFromFile(settings()->filePath());
    }
    bool hasAnyKey() const {
        for (const char* key : kKeys) {
            if (settings()->hasKey(key)) return true;
        }
        return false;
    }
    // Authorised with three tokens, stored at the current time.
    void storeTokens(const std::string& access = "ACCESS-1", const std::string& openid = "OPENID-1",
                     const std::string& refresh = "REFRESH-1") {
        manager->setupRefreshToken(refresh);
        manager->setupAccessToken(access);
        manager->setupOpenid(openid);
    }
    // What the SDK's thread hands over; nothing reaches the manager before the main queue runs.
    void sdkAnswers(int code, const Data& data) {
        std::thread sdk([code, data] { UMSocialController::finishAuthorize(1, code, data); });
        sdk.join();
    }
    std::optional<bool> refresh() {
        // The optional keeps a callback that never came apart from one that came with false: an
        // empty result equals neither true nor false, so the caller's comparison fails.
        std::optional<bool> result;
        manager->updateAccessToken([&](bool ok) { result = ok; });
        EXPECT_TRUE(runUntil([&] { return result.has_value(); }));
        return result;
    }
    void serveReply(int status, const std::string& body) {
        LoopbackHttpServer::Answer answer;
        answer.status = status;
        answer.body = body;
        answer.contentType = "application/json";
        http.serve(kRefreshPath, answer);
    }
    // No token text, in the settings file nor in the log.
    void expectNoTokenText(const std::vector<std::string>& texts) {
        // Pass distinctive texts only. A token as short as "A" could turn up by chance in sealed
        // text or in an unrelated log line.
        const std::string file = settingsFile();
        for (const std::string& text : texts) {
            EXPECT_EQ(file.find(text), std::string::npos) << text;
            EXPECT_FALSE(engine::LogSink::contains(text)) << text;
        }
    }

    LoopbackHttpServer http;
    KZUMSocialWEIXINManager* manager = nullptr;
    std::string savedUrl;
};

// ---------------------------------------------------------------- start

TEST_F(WeChatManagerTest, BaseInitDecidesTheStateFromTheStoredTokens) {
    // Each case fills the settings at kStart through stored, then the clock moves on by laterBy
    // and baseInit plays the next start of the app. The last two fields are what the manager must
    // then report.
    struct Case {
        const char* what;
        std::function<void(KZUMSocialWEIXINManager*, engine::UserDefault*)> stored;
        int64_t laterBy;
        bool authorised;
        const char* accessToken;
    };
    const Case cases[] = {
        {"valid", [](auto* m, auto*) { m->setupRefreshToken("R");
             m->setupAccessToken("A");
             m->setupOpenid("O"); },
         10, true, "A"},
        {"the refresh expiry reached",
         [](auto* m, auto*) { m->setupRefreshToken("R");
             // The expiry is kStart plus the life and the clock is moved to that very second, so a
             // refresh token already counts as expired when the time equals its expiry.
             m->setupAccessToken("A");
             m->setupOpenid("O"); },
         KZUMSocialWEIXINManager::kRefreshTokenLife, false, ""},
        {"an expiry in the future with an empty token",
         [](auto*, auto* s) { s->setIntegerForKey("WX_REFRESH_EXP", static_cast<int>(kStart + 100)); }, 0, false, ""},
        {"a refresh token altered",
         [](auto* m, auto* s) {
             m->setupRefreshToken("R");
             m->setupAccessToken("A");
             std::string sealed = s->getStringForKey("WX_REFRESHTOKEN");
             // Choosing 'B' when the character is 'A', and 'A' otherwise, guarantees that the
             // sealed text really changes.
             sealed[sealed.size() - 3] = sealed[sealed.size() - 3] == 'A' ? 'B' : 'A';
             s->setStringForKey("WX_REFRESHTOKEN", sealed);
         },
         10, false, ""},
        {"a sealed access token copied over the refresh token",
         [](auto* m, auto* s) {
             m->setupRefreshToken("R");
             m->setupAccessToken("A");
             // Both texts are sealed by the same install, so this one is genuine but in the wrong
             // place. It must still be refused, which is why sealing and opening are tied to the
             // name of the settings key.
             s->setStringForKey("WX_REFRESHTOKEN", s->getStringForKey("WX_ACCESSTOKEN"));
         },
         10, false, ""},
        {"the key file lost",
         [](auto* m, auto*) {
             m->setupRefreshToken("R");
             m->setupAccessToken("A");
             // The sealed texts stay in the settings, but nothing can open them any more, so the
             // start has to treat the login as gone.
             engine::FileUtils::getInstance()->removeFile(LocalKeyTokenProtector::keyPath());
         },
         10, false, ""},
        {"an altered access token beside a valid refresh token",
         [](auto* m, auto* s) {
             m->setupRefreshToken("R");
             m->setupAccessToken("A");
             // The mark makes the value look protected, so it is not taken for an old plain token,
             // yet it cannot be opened. The login survives because the refresh token is good; only
             // the access token is lost.
             s->setStringForKey("WX_ACCESSTOKEN", std::string(LocalKeyTokenProtector::kMark) + "AAAA");
         },
         10, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The distance from the start of the array is the case's index and names its own
        // directory, so no settings or key file carries over. The loop variable has to stay a
        // reference for this subtraction to work.
        testsupport::resetEngine(writablePath() + std::to_string(&c - cases) + "/");
        // Set again in every round, because the round before left the clock moved on.
        KZHelpTool::setCurrentTimeForTests(kStart);
        c.stored(manager, settings());
        KZHelpTool::setCurrentTimeForTests(kStart + c.laterBy);
        manager->baseInit();
        EXPECT_EQ(manager->getAutorizeState(), c.authorised);
        EXPECT_EQ(manager->getAccessToken(), c.accessToken);
        if (!c.authorised) {
            EXPECT_FALSE(hasAnyKey()) << "every key removed";
            EXPECT_EQ(manager->refreshExpiration(), 0);
        }
        // An access token that cannot be opened takes its expiry with it; an expiry left alone
        // would describe a token that is not there.
        if (c.authorised && std::string(c.accessToken).empty()) {
            EXPECT_FALSE(settings()->hasKey("WX_ACCESSTOKEN"));
            EXPECT_FALSE(settings()->hasKey("WX_ACCESS_EXP"));
        }
        EXPECT_TRUE(engine::LogSink::contains("_refreshExpiration  "));
    }
}

TEST_F(WeChatManagerTest, TokensStoredInPlainByAnOlderInstallAreTakenOnceAndStoredAgainProtected) {
    // Written straight to the settings, past the setters, because the setters would seal the
    // values.
    settings()->setStringForKey("WX_ACCESSTOKEN", "legacy-access");
    settings()->setIntegerForKey("WX_ACCESS_EXP", static_cast<int>(kStart + 50));
    settings()->setStringForKey("WX_OPENID", "legacy-openid");
    settings()->setStringForKey("WX_REFRESHTOKEN", "legacy-refresh");
    settings()->setIntegerForKey("WX_REFRESH_EXP", static_cast<int>(kStart + 500));
    manager->baseInit();
    EXPECT_TRUE(manager->getAutorizeState());
    EXPECT_TRUE(manager->getAccessTokenState());
    EXPECT_EQ(manager->getAccessToken(), "legacy-access");
    EXPECT_EQ(manager->getOpenid(), "legacy-openid");
    // Sealing an old token again must not lengthen its life. Through the plain setter the expiry
    // would become the current time plus the full life instead of kStart + 50.
    EXPECT_EQ(manager->accessExpiration(), kStart + 50) << "the stored lives are kept";
    EXPECT_EQ(manager->refreshExpiration(), kStart + 500);
    for (const char* key : {"WX_ACCESSTOKEN", "WX_OPENID", "WX_REFRESHTOKEN"}) {
        EXPECT_TRUE(TokenProtector::current()->isProtected(settings()->getStringForKey(key))) << key;
    }
    expectNoTokenText({"legacy-access", "legacy-openid", "legacy-refresh"});
    // And the next start opens what was stored again.
    manager->baseInit();
    // The first start read plain text; this one has to open the sealed form, so both paths give
    // the same token.
    EXPECT_EQ(manager->getAccessToken(), "legacy-access");
    EXPECT_TRUE(manager->getAutorizeState());
}

// ---------------------------------------------------------------- setters

TEST_F(WeChatManagerTest, TheSettersStoreATokenWithItsLifeOrRemoveTheKeyPair) {
    using Manager = KZUMSocialWEIXINManager;
    // One row for each setter. A row without an expiry key has no expiry function either, so both
    // may be used only after expiryKey has been checked.
    struct Case {
        const char* key;
        const char* expiryKey;  // null: no expiry
        std::function<void(Manager*, std::string)> setup;
        std::function<int(const Manager*)> expiry;
        int life;
    };
    const Case cases[] = {
        {"WX_ACCESSTOKEN", "WX_ACCESS_EXP", [](Manager* m, std::string t) { m->setupAccessToken(t); },
         [](const Manager* m) { return m->accessExpiration(); }, Manager::kAccessTokenLife},
        {"WX_REFRESHTOKEN", "WX_REFRESH_EXP", [](Manager* m, std::string t) { m->setupRefreshToken(t); },
         [](const Manager* m) { return m->refreshExpiration(); }, Manager::kRefreshTokenLife},
        {"WX_OPENID", nullptr, [](Manager* m, std::string t) { m->setupOpenid(t); }, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Three seconds past the time at which SetUp ran baseInit, so an expiry counted from an
        // earlier reading of the clock would be 3 too small.
        KZHelpTool::setCurrentTimeForTests(kStart + 3);
        c.setup(manager, "token-of-" + std::string(c.key));
        const std::string sealed = settings()->getStringForKey(c.key);
        EXPECT_TRUE(TokenProtector::current()->isProtected(sealed));
        // Opening needs the settings key as well as the sealed text, since a value is valid only
        // under the key it was sealed for.
        EXPECT_EQ(TokenProtector::current()->open(c.key, sealed), "token-of-" + std::string(c.key));
        if (c.expiryKey) {
            EXPECT_EQ(settings()->getIntegerForKey(c.expiryKey), kStart + 3 + c.life);
            EXPECT_EQ(c.expiry(manager), kStart + 3 + c.life);
        }
        // Each value gets its own nonce: the same text seals differently.
        c.setup(manager, "token-of-" + std::string(c.key));
        EXPECT_NE(settings()->getStringForKey(c.key), sealed);

        // An empty token is the way to remove one: the entry and its expiry disappear instead of
        // being stored empty.
        c.setup(manager, "");
        EXPECT_FALSE(settings()->hasKey(c.key));
        if (c.expiryKey) {
            EXPECT_FALSE(settings()->hasKey(c.expiryKey));
            EXPECT_EQ(c.expiry(manager), 0);
        }
    }
    storeTokens("ACCESS-TEXT", "OPENID-TEXT", "REFRESH-TEXT");
    manager->printInfo();
    expectNoTokenText({"ACCESS-TEXT", "OPENID-TEXT", "REFRESH-TEXT"});
    // The key that opens the tokens must not lie in the same file as the sealed texts.
    EXPECT_EQ(settingsFile().find(engine::FileUtils::getInstance()->getDataFromFile(LocalKeyTokenProtector::keyPath())),
              std::string::npos);
    struct stat st {};
    ASSERT_EQ(::stat(LocalKeyTokenProtector::keyPath().c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for anyone else.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);
}

// ---------------------------------------------------------------- authorisation

TEST_F(WeChatManagerTest, AnAuthorisationAnswerReachesTheStoreAndTheCallbackOnTheMainThreadOnly) {
    // The unionid is in the answer but has no settings key of its own; it is here so that the log
    // can be checked for its value too.
    const Data full = {{"access_token", "AT-9"}, {"openid", "OID-9"}, {"refresh_token", "RT-9"}, {"unionid", "UID-9"}};
    // The expected answer is used twice: for the arguments of the callback and for what the
    // manager reports afterwards. The last field says whether any refresh token remains stored, be
    // it the new or the earlier one.
    struct Case {
        const char* what;
        int code;
        Data data;
        Answer expected;
        bool refreshStored;
    };
    // Success takes code 200 together with a non-empty access token and a non-empty openid.
    // Anything less fails as a whole and also clears the tokens of the earlier login.
    const Case cases[] = {
        {"done with every key", 200, full, {true, "AT-9", "OID-9"}, true},
        // The refresh token of the earlier authorisation stays.
        {"done without a refresh token", 200, {{"access_token", "AT-9"}, {"openid", "OID-9"}}, {true, "AT-9", "OID-9"},
         true},
        {"done without an access token", 200, {{"openid", "OID-9"}, {"refresh_token", "RT-9"}}, {false, "", ""}, false},
        {"done without an openid", 200, {{"access_token", "AT-9"}, {"refresh_token", "RT-9"}}, {false, "", ""}, false},
        {"done with an empty access token", 200, {{"access_token", ""}, {"openid", "OID-9"}}, {false, "", ""}, false},
        {"error", 0, full, {false, "", ""}, false},
        {"cancelled", -1, full, {false, "", ""}, false},
        {"unknown", 7, full, {false, "", ""}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::resetEngine(writablePath() + std::to_string(&c - cases) + "/");
        KZHelpTool::setCurrentTimeForTests(kStart);
        // An earlier login is in place in each round, so the test can tell tokens that were
        // replaced from those kept or cleared.
        storeTokens("OLD-A", "OLD-O", "OLD-R");
        // Forgets the request of the round before, so that exactly one is expected below.
        UMSocialController::reset();
        std::vector<Answer> answers;
        std::thread::id calledOn;
        manager->authorize([&](bool ok, std::string token, std::string openid) {
            answers.push_back({ok, token, openid});
            calledOn = std::this_thread::get_id();
        });
        EXPECT_EQ(UMSocialController::requests(), std::vector<std::string>{"authorize 1"});
        // Sealing the same token twice gives different text, so comparing the whole file would
        // reveal even a token that was stored again unchanged.
        const std::string before = settingsFile();
        sdkAnswers(c.code, c.data);
        EXPECT_TRUE(answers.empty()) << "nothing before the main queue runs";
        EXPECT_EQ(settingsFile(), before);
        EXPECT_EQ(manager->getAccessToken(), "OLD-A");

        runFrames(1);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(calledOn, std::this_thread::get_id());
        EXPECT_EQ(answers[0].ok, c.expected.ok);
        EXPECT_EQ(answers[0].token, c.expected.token);
        EXPECT_EQ(answers[0].openid, c.expected.openid);
        EXPECT_EQ(manager->getAutorizeState(), c.expected.ok);
        EXPECT_EQ(manager->getAccessToken(), c.expected.token);
        EXPECT_EQ(manager->getOpenid(), c.expected.openid);
        EXPECT_EQ(settings()->hasKey("WX_REFRESHTOKEN"), c.refreshStored);
        if (c.expected.ok) {
            EXPECT_TRUE(manager->getAccessTokenState());
            EXPECT_EQ(manager->accessExpiration(), kStart + KZUMSocialWEIXINManager::kAccessTokenLife);
        } else {
            EXPECT_FALSE(hasAnyKey()) << "a failed authorisation clears the tokens";
        }
        // The old tokens are looked for as well, because they too must not show up when they are
        // replaced or cleared.
        expectNoTokenText({"AT-9", "OID-9", "RT-9", "UID-9", "OLD-A", "OLD-O", "OLD-R"});
        // The comparison works both ways: with 200 each name must be logged, even if the answer is
        // incomplete, and with another code none may be. This needs a log that starts empty in
        // each round, or names from an earlier one would be found.
        for (const auto& pair : c.data) {
            // Names only, when the SDK reported it done.
            EXPECT_EQ(engine::LogSink::contains("#### data  " + pair.first + " -> ***."), c.code == 200) << pair.first;
        }
    }

    // Without any refresh token the login works this once; the next start clears it.
    testsupport::resetEngine(writablePath() + "last/");
    manager->baseInit();
    // A null callback is allowed; the tokens are taken all the same.
    manager->authorize(nullptr);
    sdkAnswers(200, {{"access_token", "AT-9"}, {"openid", "OID-9"}});
    runFrames(1);
    EXPECT_TRUE(manager->getAutorizeState());
    // A start judges the login by its refresh token. With none stored, even an access token that
    // has just been received is dropped.
    manager->baseInit();
    EXPECT_FALSE(manager->getAutorizeState());
    EXPECT_FALSE(hasAnyKey());
}

TEST_F(WeChatManagerTest, DeletingTheAuthorisationAsksTheSdkAndForgetsTheTokens) {
    storeTokens();
    // Runs a start over the stored tokens, so that the state to be deleted is the one baseInit
    // derives.
    manager->baseInit();
    ASSERT_TRUE(manager->getAutorizeState());
    manager->deleteAuthorizition();
    EXPECT_EQ(UMSocialController::requests(), std::vector<std::string>{"deleteAuthorization 1"});
    // Checked before the SDK has answered: the tokens go at once and do not depend on the outcome
    // of the request.
    EXPECT_FALSE(manager->getAutorizeState());
    EXPECT_FALSE(hasAnyKey());
    std::thread sdk([] { UMSocialController::finishDeleteAuthorization(1, 200); });
    sdk.join();
    EXPECT_TRUE(engine::LogSink::contains("取消授权的回调 code = 200"));
}

// ---------------------------------------------------------------- refresh

TEST_F(WeChatManagerTest, ARefreshIsTrueOnlyWhenTheReplyStoredAnAccessToken) {
    // A null serve function means that no server is to be reached, which the loop turns into a
    // dead address.
    struct Case {
        const char* what;
        std::function<void(LoopbackHttpServer&)> serve;
        bool refreshed;
    };
    // Builds the serve function of a case. Status and body are captured by value, since the
    // function runs long after this call has returned.
    auto reply = [](int status, std::string body) {
        return [status, body](LoopbackHttpServer& server) { server.serve(kRefreshPath, status, body); };
    };
    // Status 200 alone proves nothing. The body has to be valid JSON in valid UTF-8, an object
    // with an access_token and without an error code; 40030 beside a token is still a refusal. The
    // byte ff can never occur in UTF-8, so that reply must be rejected whole.
    const Case cases[] = {
        {"a good reply", reply(200, R"({"access_token":"NEW-A","openid":"NEW-O","refresh_token":"NEW-R"})"), true},
        {"no server answers", nullptr, false},
        {"HTTP 500", reply(500, R"({"access_token":"NEW-A"})"), false},
        {"a hang-up",
         [](LoopbackHttpServer& server) {
             LoopbackHttpServer::Answer answer;
             answer.hangUp = true;
             server.serve(kRefreshPath, answer);
         },
         false},
        {"errcode beside access_token", reply(200, R"({"errcode":40030,"access_token":"NEW-A"})"), false},
        {"not JSON", reply(200, "<html>busy</html>"), false},
        {"a JSON array", reply(200, R"(["access_token"])"), false},
        {"no access_token", reply(200, R"({"openid":"NEW-O"})"), false},
        {"invalid UTF-8", reply(200, "{\"access_token\":\"NEW-\xff\",\"openid\":\"NEW-O\"}"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round has its own server, which ends with the round. The client is therefore
        // destroyed at the end of the loop body, before the server is.
        LoopbackHttpServer server;
        if (c.serve) c.serve(server);
        // Nothing is expected to listen on port 1, so the connection itself fails.
        KZUMSocialWEIXINManager::WX_REFRESH_URL =
            c.serve ? server.url(kRefreshPath) : "http://127.0.0.1:1" + std::string(kRefreshPath);
        testsupport::resetEngine(writablePath() + std::to_string(&c - cases) + "/");
        KZHelpTool::setCurrentTimeForTests(kStart);
        storeTokens("OLD-A", "OLD-O", "OLD-R");
        KZHelpTool::setCurrentTimeForTests(kStart + 8000);  // the access token expired
        // Taken after the old tokens are stored, so any write made by a failed refresh shows as a
        // difference.
        const std::string before = settingsFile();
        EXPECT_EQ(refresh(), c.refreshed);
        if (c.refreshed) {
            EXPECT_EQ(manager->getAccessToken(), "NEW-A");
            EXPECT_EQ(manager->getOpenid(), "NEW-O");
            EXPECT_TRUE(manager->getAccessTokenState());
            EXPECT_EQ(manager->accessExpiration(), kStart + 8000 + KZUMSocialWEIXINManager::kAccessTokenLife);
            expectNoTokenText({"NEW-A", "NEW-O"});
        } else {
            EXPECT_EQ(manager->getAccessToken(), "OLD-A");
            EXPECT_EQ(settingsFile(), before) << "nothing stored";
        }
        // The refresh token is never renewed by a refresh.
        manager->baseInit();
        // Read back from the settings after a fresh start, the expiry still counts from kStart and
        // not from kStart + 8000. The first case offers NEW-R in its reply, and that must be
        // ignored.
        EXPECT_EQ(manager->refreshExpiration(), kStart + KZUMSocialWEIXINManager::kRefreshTokenLife);
        expectNoTokenText({"OLD-R", "NEW-R"});
        engine::HttpClient::destroyInstance();
    }
}

TEST_F(WeChatManagerTest, TheRefreshQueryIsPercentEncodedAndNeverLogged) {
    const std::string savedId = KZUMSocialWEIXINManager::WX_APP_ID;
    // A space and an ampersand in the id: unencoded, the ampersand would end the parameter and
    // begin a new one.
    KZUMSocialWEIXINManager::WX_APP_ID = "wx id&1";
    storeTokens("A", "O", "r+t/1 2=3&é");
    std::optional<bool> result;
    manager->updateAccessToken([&](bool ok) { result = ok; });
    ASSERT_TRUE(runUntil([&] { return result.has_value(); }));
    KZUMSocialWEIXINManager::WX_APP_ID = savedId;
    // A space becomes %20 and a plus sign %2B, so neither can be mistaken for the other. The é is
    // two bytes in UTF-8 and gives %C3%A9.
    const std::string query = "?appid=wx%20id%261&grant_type=refresh_token&refresh_token=r%2Bt%2F1%202%3D3%26%C3%A9";
    EXPECT_EQ(http.requests(), std::vector<std::string>{kRefreshPath + query});
    EXPECT_FALSE(engine::LogSink::contains("refresh_token="));
    EXPECT_FALSE(engine::LogSink::contains(kRefreshPath));
    // These two lines show that the refresh was logged, which gives the absences checked above
    // their meaning. The 404 comes from the server having nothing to serve; the request is all
    // this test needs.
    EXPECT_TRUE(engine::LogSink::contains("updataAccessToken completed"));
    EXPECT_TRUE(engine::LogSink::contains("response code: 404"));
    // Searching backwards from position 0 tests for a prefix: the result is 0 if the text starts
    // with it and npos otherwise.
    EXPECT_EQ(KZUMSocialWEIXINManager::WX_REFRESH_URL.rfind("https://", 0), std::string::npos) << "a test's address";
    EXPECT_EQ(savedUrl.rfind("https://", 0), 0u) << "the built-in endpoint is HTTPS";
}

TEST_F(WeChatManagerTest, AUsableTokenComesAtOnceWhileValidElseThroughARefresh) {
    // The reply field decides the path as well: null means that the stored token is good enough
    // and that the server must see no request.
    struct Case {
        const char* what;
        std::string openid;
        int64_t laterBy;
        const char* reply;  // null: no request expected
        Answer expected;
    };
    // A usable answer needs both parts. An empty openid forces a refresh after only 10 seconds, a
    // reply without an openid keeps the stored "O", and if there is still none the answer is a
    // failure, even though the refresh brought a new access token.
    const Case cases[] = {
        {"valid", "O", 10, nullptr, {true, "A", "O"}},
        {"an empty openid", "", 10, R"({"access_token":"NEW-A","openid":"NEW-O"})", {true, "NEW-A", "NEW-O"}},
        {"expired, refreshed", "O", 7000, R"({"access_token":"NEW-A"})", {true, "NEW-A", "O"}},
        {"expired, refresh refused", "O", 7000, R"({"errcode":42002})", {false, "", ""}},
        {"refreshed but still no openid", "", 7000, R"({"access_token":"NEW-A"})", {false, "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackHttpServer server;
        if (c.reply) server.serve(kRefreshPath, 200, c.reply);
        KZUMSocialWEIXINManager::WX_REFRESH_URL = server.url(kRefreshPath);
        testsupport::resetEngine(writablePath() + std::to_string(&c - cases) + "/");
        KZHelpTool::setCurrentTimeForTests(kStart);
        storeTokens("A", c.openid, "R");
        KZHelpTool::setCurrentTimeForTests(kStart + c.laterBy);
        std::vector<Answer> answers;
        manager->getUsableAccessTokenAndOpenid(
            [&](bool ok, std::string token, std::string openid) { answers.push_back({ok, token, openid}); });
        if (!c.reply) {
            // A fatal check, because the first answer is read below and would not exist if the
            // callback had not run.
            ASSERT_EQ(answers.size(), 1u) << "at once";
        } else {
            // When a refresh is needed the callback must wait for the reply instead of handing out
            // the expired token at once.
            EXPECT_TRUE(answers.empty());
            ASSERT_TRUE(runUntil([&] { return !answers.empty(); }));
            // One request even when it is refused: a failed refresh is reported, not tried again.
            EXPECT_EQ(server.requests().size(), 1u);
        }
        EXPECT_EQ(answers[0].ok, c.expected.ok);
        EXPECT_EQ(answers[0].token, c.expected.token);
        EXPECT_EQ(answers[0].openid, c.expected.openid);
        if (!c.reply) {
            EXPECT_TRUE(server.requests().empty());
        }
        // Ends the client while this round's server still exists, and gives the next round a new
        // one.
        engine::HttpClient::destroyInstance();
    }
}

}  // namespace
