#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"

namespace testsupport {

// What the login and lobby server says, as the tests script it.
struct LobbyScript {
    struct Player {
        std::string id;
        std::string name;
        std::string head;
        int level = 0;
    };

    // The account data of "<#READ_MESSAGE#>".
    struct Account {
        std::vector<std::string> products = {"p1", "p2", "p3", "p4", "p5", "p6"};
        std::string userId = "u7";
        std::string userName = "小明";
        int level = 5;
        int exp = 340;
        int score = 1200;
        std::string head = "http://heads.example/u7.png";
        int money = 88;
        std::string wechatName = "未绑定";
        std::vector<int> counters = {40, 21, 8, 5, 12, 6, 4, 2, 6, 3, 5, 3, 5, 2};  // games and wins
        std::vector<Player> friends;
        std::vector<std::pair<Player, int>> requests;  // with their state
    };

    static WireFields loginResult(const std::string& userId, bool guideDone = true);
    static WireFields accountData(const Account& account);
    // One field per player: id, name, head, level.
    static void appendPlayer(WireFields& fields, const Player& player);
};

// What the chat server carries: the JSON text of a chat record.
struct ChatScript {
    static std::string record(const std::string& name, const std::string& message);
};

// Records the posts of the named notifications in order: the name, followed
// by ":" and the text when the object is an engine string, or ":object" for
// any other object.
class NotificationLog : public engine::Ref {
public:
    explicit NotificationLog(const std::vector<std::string>& names);
    ~NotificationLog() override;
    NotificationLog(const NotificationLog&) = delete;
    NotificationLog& operator=(const NotificationLog&) = delete;

    size_t count(const std::string& post) const;
    void clear();

    std::vector<std::string> posts;
    std::vector<engine::Ref*> objects;  // held (retained) until clear()
};

// A test with a scripted lobby server that NetContral's login address points
// at, and the lobby and chat connections closed again at its end.
class LobbyServerTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A whole login against `server`, as connection `c`: "<#T_LOGIN#>", the
    // answer, the account request and the account data; returns once the
    // account data is stored.
    ::testing::AssertionResult logIn(const LobbyScript::Account& account = {}, size_t c = 0);

    ScriptedServer lobby;

private:
    std::string _savedIp;
    unsigned short _savedPort = 0;
    int _savedInterval = 0;
};

}  // namespace testsupport
