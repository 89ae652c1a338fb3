/*
 * Checks the data records of mails, achievements and friends: the values they start with, the
 * values set or passed in, and the text a mail describes itself with. The mail and achievement
 * tests run on a fresh engine, while the friend test needs none.
 */
#include <gtest/gtest.h>

#include "AchievementInfoModel.h"
#include "EmailInfoModel.h"
#include "FriendInfoModel.h"
#include "engine/Log.h"
#include "support/EngineTest.h"

namespace {

class SocialRecordsTest : public testsupport::EngineTest {};

TEST_F(SocialRecordsTest, AMailStartsUnreadAndDescribesItself) {
    EmailInfoModel* mail = EmailInfoModel::create();
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->getState(), 0);
    EXPECT_EQ(mail->getEmailId(), 0);
    EXPECT_EQ(mail->getUserId(), "");
    mail->setEmailId(12);
    mail->setItemType(3);
    mail->setItemCount(2);
    mail->setState(1);
    mail->setUserId("10086");
    mail->setUserName("猎人");
    mail->setUserHeadId("nopic");
    mail->setUserLevel(7);
    // The description goes to the log and is read back from there. EngineTest empties the log
    // before each test, so a match can only come from this mail.
    mail->emailDescription();
    EXPECT_TRUE(engine::LogSink::contains(
        "邮件id:12, 物品种类:3, 物品数量:2, 邮件状态:1, 发件人Id:10086, 名字:猎人, 头像地址:nopic, 等级: 7"));
}

TEST_F(SocialRecordsTest, AchievementRecordsEmptyOrFilled) {
    AchievementInfoModel* empty = AchievementInfoModel::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getType(), 0);
    EXPECT_EQ(empty->getTitle(), "");

    AchievementInfoModel* filled = AchievementInfoModel::create(4, 2, 50, 23, "预言家胜利", "以预言家身份胜利50场");
    ASSERT_NE(filled, nullptr);
    EXPECT_EQ(filled->getType(), 4);
    EXPECT_EQ(filled->getTier(), 2);
    EXPECT_EQ(filled->getTarget(), 50);
    EXPECT_EQ(filled->getWins(), 23);
    EXPECT_EQ(filled->getTitle(), "预言家胜利");
    EXPECT_EQ(filled->getDescription(), "以预言家身份胜利50场");
    // Null texts must end up as empty strings, because building a std::string from a null pointer
    // is undefined.
    EXPECT_EQ(AchievementInfoModel::create(1, 1, 10, 0, nullptr, nullptr)->getDescription(), "");
}

TEST(FriendRecords, AFriendStartsOffline) {
    FriendInfoModel buddy;
    EXPECT_EQ(buddy.state, FriendInfoModel::Offline);
    EXPECT_EQ(buddy.level, 0);
}

}  // namespace
