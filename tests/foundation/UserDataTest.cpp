#include <gtest/gtest.h>

#include "EmailInfoModel.h"
#include "ExchangeRecordModel.h"
#include "FieldTable.h"
#include "FriendApplyInfoModel.h"
#include "FriendInfoModel.h"
#include "KZGameMsgModel.h"
#include "UserData.h"
#include "UserInfoModel.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/textures/Image.h"
#include "engine/textures/TextureCache.h"
#include "support/EngineTest.h"

using fieldtable::KEPT;

namespace {

std::string teamText() {
    std::string out;
    for (UserInfoModel* slot : UserData::allTeamPlayers) {
        out += slot ? slot->userId + "|" + slot->name + "|" + slot->head + "|" + std::to_string(slot->level) + ";"
                    : "null;";
    }
    return out;
}

std::string sizes() {
    return std::to_string(UserData::allFriends.size()) + "," + std::to_string(UserData::allFriendsApply.size()) +
           "," + std::to_string(UserData::rankingListVector.size()) + "," +
           std::to_string(UserData::friendsRankingListVector.size()) + "," +
           std::to_string(UserData::achievementListVector.size()) + "," +
           std::to_string(UserData::gameEmailMap.size()) + "," + std::to_string(UserData::gameMsgVector.size()) +
           "," + std::to_string(UserData::exchangeRecordVector.size());
}

UserInfoModel* player(const std::string& id, const std::string& head) {
    auto* record = new UserInfoModel();
    record->userId = id;
    record->name = "name" + id;
    record->head = head;
    record->level = 9;
    return record;
}

// Fills every list as a logged-in session would.
void fillLists() {
    auto* buddy = new FriendInfoModel();
    buddy->userId = "1001";
    buddy->head = "http://h/1001";
    buddy->state = FriendInfoModel::Online;
    UserData::storeFriend(buddy);
    auto* request = new FriendApplyInfoModel();
    request->userId = "1002";
    request->state = FriendApplyInfoModel::Pending;
    UserData::allFriendsApply.push_back(request);
    UserData::rankingListVector.push_back(player("1", "http://h/1"));
    UserData::friendsRankingListVector.push_back(player("2", "cph_head_3.png"));
    UserData::achievementListVector.push_back({1, 12});
    auto* mail = EmailInfoModel::create();
    mail->setEmailId(77);
    UserData::gameEmailMap.insert(mail->getEmailId(), mail);
    auto* line = KZGameMsgModel::create();
    line->u_name = "系统";
    line->u_message = "欢迎";
    UserData::gameMsgVector.pushBack(line);
    UserData::exchangeRecordVector.pushBack(ExchangeRecordModel::create());
    UserData::setTeamPlayer(0, "1001", "owner", "http://h/1001", 8);
    UserData::setTeamPlayer(11, "1003", "last", "nopic", 2);
}

std::vector<fieldtable::Field> userDataFields() {
    using U = UserData;
    return {
        FIELD(U, userID, "\"\"", "\"\"", "10086"),
        FIELD(U, userName, "\"\"", "\"\"", "狼王"),
        FIELD(U, userHeadID, "\"\"", "\"\"", "http://head"),
        FIELD(U, userNumber, "\"\"", "\"\"", "42"),
        FIELD(U, wechetName, "\"未绑定\"", "\"未绑定\"", "wx"),
        FIELD(U, isNewUser, "false", "false", true),
        FIELD(U, isReginOK, "0", "0", 2),
        FIELD(U, isUpdateInfo, "false", "false", true),

        FIELD(U, money, "0", "0", 1200),
        FIELD(U, needRefreshZuanShi, "0", "0", 3),
        FIELD(U, winZuanShiNumber, "0", "0", 50),
        FIELD(U, experienceOrbNumber, "0", "0", 4),
        FIELD(U, tolvaBiCount, "0", "0", 300),
        FIELD(U, tradingAliAccount, "\"\"", "\"\"", "a@b"),
        FIELD(U, wechat_productId, "\"\"", "\"\"", "wx-1"),
        FIELD(U, alipay_productId, "\"\"", "\"\"", "ali-1"),
        FIELD(U, level, "1", "1", 17),
        FIELD(U, exp, "0", "0", 230),
        FIELD(U, isUpLevel, "false", "false", true),
        FIELD(U, miTime, "60", "60", 90),
        FIELD(U, stageLv, "1", "1", 12),
        FIELD(U, stageStar, "1", "0", 3),
        FIELD(U, stageLvMax, "1", "1", 14),
        FIELD(U, stageStarMax, "1", "1", 4),
        FIELD(U, stageLvChange, "0", "0", 1),
        FIELD(U, scorePaiWei, "0", "0", 880),
        FIELD(U, shareDay, "1", "1", 6),
        FIELD(U, isShareToday, "false", "false", true),

        FIELD(U, playCount, "0", "0", 100),
        FIELD(U, playWinCount, "0", "0", 55),
        FIELD(U, useWorfCount, "0", "0", 20),
        FIELD(U, useWorfWinCount, "0", "0", 11),
        FIELD(U, useManCount, "0", "0", 30),
        FIELD(U, useManWinCount, "0", "0", 15),
        FIELD(U, usePorpCount, "0", "0", 10),
        FIELD(U, usePorpWinCount, "0", "0", 6),
        FIELD(U, useWarlockCount, "0", "0", 9),
        FIELD(U, useWarlockWinCount, "0", "0", 4),
        FIELD(U, useHunterCount, "0", "0", 8),
        FIELD(U, useHunterWinCount, "0", "0", 5),
        FIELD(U, useGuardCount, "0", "0", 7),
        FIELD(U, useGuardWinCount, "0", "0", 3),
        FIELD(U, useBearCount, "0", KEPT, 2),
        FIELD(U, useBearWinCount, "0", KEPT, 1),
        FIELD(U, useKnightCount, "0", KEPT, 2),
        FIELD(U, useKnightWinCount, "0", KEPT, 1),
        FIELD(U, useWorfkingCount, "0", KEPT, 2),
        FIELD(U, useWorfkingWinCount, "0", KEPT, 1),

        {"lists", sizes, "0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0", fillLists},
        {"allTeamPlayers", teamText, fieldtable::repeat("|||0;", 12, ""), fieldtable::repeat("|||0;", 12, ""),
         [] { UserData::setTeamPlayer(5, "1005", "mid", "http://h/1005", 3); }},
        FIELD(U, houseOwnerOfTeam, "-1", "-1", 0),
        FIELD(U, isUpdateEmail, "false", "false", true),
        FIELD(U, unreadEmailCount, "0", "0", 2),
        FIELD(U, gameMsgTag, "0", "0", 5),
        FIELD(U, friendApplyOne, "0", KEPT, 7),
    };
}

fieldtable::LoadCheck* const g_loadCheck = new fieldtable::LoadCheck(userDataFields);
::testing::Environment* const g_loadCheckRegistered = ::testing::AddGlobalTestEnvironment(g_loadCheck);

class UserDataTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        UserData::resetAll();
        EngineTest::TearDown();
    }
};

TEST_F(UserDataTest, EveryFieldHoldsItsLoadValueBeforeAnyUse) {
    g_loadCheck->expectLoadValues();
}

TEST_F(UserDataTest, ResetAllRestoresEveryFieldAndKeepsTheBearCounters) {
    fieldtable::expectResetRestores(userDataFields(), UserData::resetAll);
}

// Log-out after a session: every owned record is freed once (ASan reports a
// leak or a double free), the engine records are released, and the team
// slots are the same twelve objects, emptied in place.
TEST_F(UserDataTest, ResetAfterASessionFreesTheRecordsAndKeepsTheTeamSlots) {
    runFrames(1);
    const long baseline = engine::Ref::liveObjects();
    UserInfoModel* slotsBefore[UserData::TEAM_SLOT_COUNT];
    std::copy(std::begin(UserData::allTeamPlayers), std::end(UserData::allTeamPlayers), slotsBefore);

    fillLists();
    runFrames(1);
    EXPECT_EQ(engine::Ref::liveObjects(), baseline + 3);

    UserData::resetAll();
    EXPECT_EQ(engine::Ref::liveObjects(), baseline);
    UserData::resetAll();
    EXPECT_EQ(engine::Ref::liveObjects(), baseline);

    EXPECT_EQ(sizes(), "0,0,0,0,0,0,0,0");
    for (int slot = 0; slot < UserData::TEAM_SLOT_COUNT; ++slot) {
        EXPECT_EQ(UserData::allTeamPlayers[slot], slotsBefore[slot]);
        EXPECT_TRUE(UserData::allTeamPlayers[slot]->userId.empty());
    }
}

// A new account must not show the old one's head pictures: every head that
// the reset clears loses its cached texture; other pictures stay.
TEST_F(UserDataTest, ResetDropsTheCachedHeadPicturesOfWhatItClears) {
    auto* cache = engine::TextureCache::getInstance();
    cache->removeAllTextures();
    auto cacheUnder = [cache](const std::string& key) {
        auto* image = new engine::Image();
        ASSERT_TRUE(image->initWithColor(2, 2, 10, 20, 30, 255));
        ASSERT_NE(cache->addImage(image, key), nullptr);
        image->release();
    };
    fillLists();
    UserData::userHeadID = "http://h/self";
    const std::string heads[] = {"http://h/self", "http://h/1001", "http://h/1", "cph_head_3.png", "nopic"};
    for (const auto& head : heads) cacheUnder(head);
    cacheUnder("commonImage/mgs_IDSign_min.png");
    runFrames(1);

    UserData::resetAll();

    for (const auto& head : heads) EXPECT_EQ(cache->getTextureForKey(head), nullptr) << head;
    EXPECT_NE(cache->getTextureForKey("commonImage/mgs_IDSign_min.png"), nullptr);
    cache->removeAllTextures();
}

TEST_F(UserDataTest, AFriendStoredUnderAKnownIdReplacesAndFreesTheOldRecord) {
    auto* first = new FriendInfoModel();
    first->userId = "2001";
    first->name = "old";
    UserData::storeFriend(first);
    auto* second = new FriendInfoModel();
    second->userId = "2001";
    second->name = "new";
    UserData::storeFriend(second);  // ASan: the first record must not leak
    UserData::storeFriend(second);  // storing the held record again frees nothing
    UserData::storeFriend(nullptr);

    ASSERT_EQ(UserData::allFriends.size(), 1u);
    EXPECT_EQ(UserData::allFriends["2001"]->name, "new");
    EXPECT_EQ(UserData::allFriends["2001"]->state, FriendInfoModel::Offline);
}

TEST_F(UserDataTest, TeamSlotsOutsideTheRoomAreIgnored) {
    const struct {
        int slot;
        bool stored;
    } cases[] = {{0, true}, {11, true}, {-1, false}, {12, false}};
    for (const auto& c : cases) {
        engine::LogSink::clear();
        EXPECT_EQ(UserData::setTeamPlayer(c.slot, "id", "n", "nopic", 1), c.stored) << c.slot;
        EXPECT_EQ(UserData::teamPlayer(c.slot) != nullptr, c.stored);
        EXPECT_EQ(engine::LogSink::contains("team slot"), !c.stored);
    }
    EXPECT_EQ(UserData::allTeamPlayers[11]->userId, "id");
}

TEST(UserInfoModelTest, StartsAndResetsEmpty) {
    UserInfoModel record;
    EXPECT_EQ(record.level, 0);
    record.userId = "1";
    record.name = "n";
    record.head = "nopic";
    record.level = 5;
    record.reset();
    EXPECT_TRUE(record.userId.empty() && record.name.empty() && record.head.empty());
    EXPECT_EQ(record.level, 0);

    FriendApplyInfoModel request;
    EXPECT_EQ(request.state, FriendApplyInfoModel::Refused);
}

}  // namespace
