// The main menu against a scripted lobby and chat server: what it asks for on
// stage, the first-run guide and notice, its figures, the head strip, and the
// lobby's notifications through the real decoder.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AchievementListLayer.h"
#include "ApplyTeamAlertLayer.h"
#include "CourseExplainScene.h"
#include "ExperienceOrbLayer.h"
#include "FriendsRankingHeadNode.h"
#include "GameNoticeLayer.h"
#include "GamePerformanceLayer.h"
#include "KZGameShowAlertLayer.h"
#include "LobbySceneTest.h"
#include "MainMenuScene.h"
#include "MatchGameRulesTypeScene.h"
#include "NoviceGudieLayer.h"
#include "NotificationNames.h"
#include "PersonalInfoLayer.h"
#include "PlayerData.h"
#include "RankingListLayer.h"
#include "SetupOfMenuLayer.h"
#include "StoreLayer.h"
#include "UserData.h"
#include "UserInfoModel.h"
#include "WidgetLookup.h"
#include "engine/FileUtils.h"
#include "engine/ui/UI.h"
#include "support/TouchHelper.h"

using namespace engine;
using testsupport::pressByName;
using testsupport::WireFields;

namespace {

// Logs in before each test but leaves the menu unbuilt, since tests first set the PlayerData and
// UserData values that the menu reads when it is built or comes on stage.
class MainMenuSceneTest : public lobbytest::LobbySceneTest {
protected:
    void SetUp() override {
        LobbySceneTest::SetUp();
        // If the login fails, this fatal failure in SetUp makes the framework skip the test body.
        ASSERT_TRUE(logIn());
    }

    // The menu as a login leaves it: the only scene, on stage, its eight
    // requests read off the lobby connection.
    void openMenu() {
        menu = MainMenuScene::create();
        ASSERT_NE(menu, nullptr);
        Director::getInstance()->runWithScene(menu);
        runFrames(1);
        // Reading these requests here leaves the lobby connection with nothing unread, so later
        // expectNothingMore() calls see only what the test itself caused.
        ASSERT_TRUE(expectMenuBuildRequests());
    }

    // Posts a notification as the lobby's decoder does, then runs the queued step.
    void post(const char* name, Ref* object = nullptr) {
        NotificationCenter::getInstance()->postNotification(name, object);
        runFrames(1);
    }

    // "<missing>" stands in for an absent label, so a comparison fails with a readable value and a
    // runUntil() condition simply stays false.
    std::string text(const char* name) const {
        auto* widget = dynamic_cast<ui::Text*>(menu->getRootNode()->findChildByName(name));
        return widget ? widget->getString() : "<missing>";
    }
    // There is no null check here: the name must exist in the layout.
    bool visible(const char* name) const { return menu->getRootNode()->findChildByName(name)->isVisible(); }

    // Looks at direct children only and keeps their order. Tests rely on that order when they take
    // index 1 as the later of two alerts.
    template <class T>
    std::vector<T*> childrenOf() const {
        std::vector<T*> found;
        for (Node* child : menu->getChildren()) {
            if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
        }
        return found;
    }

    static std::string headPicture(FriendsRankingHeadNode* head) {
        auto* image = dynamic_cast<ui::ImageView*>(head->findChildByName("i_headImage"));
        return image ? image->getTextureName() : "<missing>";
    }

    // Points at the menu built last. Tests that loop over cases get a new one from each
    // openMenu().
    MainMenuScene* menu = nullptr;
};

TEST_F(MainMenuSceneTest, OnStageItAsksForTheEightKindsInOrderAgainAfterAPopAndConnectsTheChatOnce) {
    // With the guide marked as done it does not open above the buttons pressed below.
    PlayerData::isCompleteNoviceGuide = true;
    openMenu();
    // The chat address set in the base fixture leads to this scripted server, so the connection
    // can be counted here.
    ASSERT_TRUE(chat.waitForConnections(1));
    EXPECT_TRUE(NetContralOfChat::isConnect());
    EXPECT_TRUE(lobby.expectNothingMore(0));

    ASSERT_TRUE(pressByName("btn_btm_course"));
    runFrames(1);
    ASSERT_NE(running<CourseExplainScene>(), nullptr);
    Director::getInstance()->popScene();
    runFrames(1);
    EXPECT_EQ(running<MainMenuScene>(), menu);
    // Coming back puts the same menu on stage again, so the eight requests are repeated, but not
    // the panels' lists, which are asked for once when the menu is built.
    EXPECT_TRUE(expectEnterStageRequests());
    EXPECT_EQ(chat.connectionCount(), 1u) << "the chat stays connected";
}

TEST_F(MainMenuSceneTest, TheButtonsOpenTheirPanelsAndScenes) {
    PlayerData::isCompleteNoviceGuide = true;
    openMenu();
    struct Case {
        const char* button;
        std::function<Node*()> panel;
    };
    const Case panels[] = {
        {"btn_zuanshi", [&] { return static_cast<Node*>(menu->getStoreLayer()); }},
        {"btn_jingYanQiu", [&] { return static_cast<Node*>(menu->getExperienceOrbLayer()); }},
        {"btn_setup", [&] { return static_cast<Node*>(menu->getSetupLayer()); }},
        {"btn_btm_gamRecord", [&] { return static_cast<Node*>(menu->getGamePerformanceLayer()); }},
        {"btn_btm_ranking", [&] { return static_cast<Node*>(menu->getRankingListLayer()); }},
        {"btn_btm_achievement", [&] { return static_cast<Node*>(menu->getAchievementListLayer()); }},
        {"btn_userHeadBtn", [&] { return static_cast<Node*>(menu->getPersonalInfoLayer()); }},
    };
    for (const Case& c : panels) {
        Node* panel = c.panel();
        ASSERT_NE(panel, nullptr) << c.button;
        // The panels already exist, hidden, before their buttons are pressed; a press only shows
        // them.
        EXPECT_FALSE(panel->isVisible()) << c.button;
        EXPECT_TRUE(pressByName(c.button, menu->getRootNode())) << c.button;
        EXPECT_TRUE(panel->isVisible()) << c.button;
        // Hidden again so that the open panel does not lie over the next button.
        panel->setVisible(false);
    }
    EXPECT_FALSE(menu->getRootNode()->findChildByName("btn_invite")->isVisible());
    EXPECT_FALSE(pressByName("btn_leftm_spectator", menu->getRootNode())) << "the exchange cannot be opened";
    // Each of the seven presses that opened a panel made one click sound, and the refused press on
    // btn_leftm_spectator made none.
    EXPECT_EQ(AudioEngine::getInstance()->effectHistory().size(), std::size(panels));

    ASSERT_TRUE(pressByName("btn_ladderMode", menu->getRootNode()));
    runFrames(1);
    auto* rules = running<MatchGameRulesTypeScene>();
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->getMode(), 1);
    // The rules scene is pushed, so the menu stays underneath it.
    EXPECT_EQ(Director::getInstance()->getSceneCount(), 2u);
}

TEST_F(MainMenuSceneTest, TheFirstRunShowsTheGuideThenTheNoticeAndReportsTheGuideOnce) {
    struct Case {
        bool guideDone;
        bool noticeDue;
    };
    // All four combinations: guide then notice, guide alone, notice alone, and neither.
    for (const Case c : {Case{false, true}, Case{false, false}, Case{true, true}, Case{true, false}}) {
        SCOPED_TRACE(std::string("guide done ") + (c.guideDone ? "yes" : "no") + ", notice " +
                     (c.noticeDue ? "due" : "none"));
        PlayerData::isCompleteNoviceGuide = c.guideDone;
        PlayerData::isAutoShowNotice = c.noticeDue;
        PlayerData::gameNoticeImageUrl = c.noticeDue ? "http://notice.example/n.png" : "";
        // Set back for each case, because the case before it ended with alerts allowed.
        PlayerData::isShowAlert = false;
        openMenu();
        NoviceGudieLayer* guide = menu->getNoviceGudieLayer();
        GameNoticeLayer* notice = menu->getGameNoticeLayer();
        ASSERT_NE(guide, nullptr);
        ASSERT_NE(notice, nullptr);
        // The guide lies one step above the notice, so it would cover the notice if both were
        // visible.
        EXPECT_EQ(guide->getLocalZOrder(), 999);
        EXPECT_EQ(notice->getLocalZOrder(), 998);
        // Alerts may show from the start only when neither guide nor notice is still to come,
        // which is the last case alone.
        EXPECT_EQ(PlayerData::isShowAlert, c.guideDone && !c.noticeDue) << "alerts allowed at once";
        // Opening is delayed: both are still hidden after 0.15 s, and the one that is due is
        // visible by 0.25 s.
        advance(0.15);
        EXPECT_FALSE(guide->isVisible());
        EXPECT_FALSE(notice->isVisible());
        advance(0.1);
        EXPECT_EQ(guide->isVisible(), !c.guideDone);
        // An unfinished guide holds the notice back even when one is due.
        EXPECT_EQ(notice->isVisible(), c.guideDone && c.noticeDue);

        if (!c.guideDone) {
            guide->skipBtnClickedCallback(nullptr, ui::Widget::TouchEventType::ENDED);
            EXPECT_TRUE(lobby.expect(0, {"<#FINISH_GUIDE#>"}));
            EXPECT_TRUE(PlayerData::isCompleteNoviceGuide);
            // Finishing the guide allows alerts only if no notice follows; otherwise closing the
            // notice does it, as checked below.
            EXPECT_EQ(PlayerData::isShowAlert, !c.noticeDue);
            // The notice comes up after a short delay of its own, counted from the end of the
            // guide.
            advance(0.25);
            EXPECT_EQ(notice->isVisible(), c.noticeDue);
        }
        if (c.noticeDue) {
            advance(1.0);
            ASSERT_TRUE(pressByName("btn_close", notice));
            EXPECT_FALSE(PlayerData::isAutoShowNotice);
            EXPECT_TRUE(PlayerData::isShowAlert);
        }
        // The guide again from the menu: the server already knows.
        ASSERT_TRUE(pressByName("btn_leftm_store", menu->getRootNode()));
        EXPECT_TRUE(guide->isVisible());
        guide->skipBtnClickedCallback(nullptr, ui::Widget::TouchEventType::ENDED);
        // Two frames give a repeated "<#FINISH_GUIDE#>" the chance to be sent before the check
        // that there is none.
        runFrames(2);
        EXPECT_TRUE(lobby.expectNothingMore(0));
        // Takes this case's menu off the stage, so the next case builds a new one from its own
        // flags.
        Director::getInstance()->replaceSceneStack(Scene::create());
        runFrames(2);
    }
}

TEST_F(MainMenuSceneTest, TheFiguresTheMasksAndTheExperienceBar) {
    PlayerData::isCompleteNoviceGuide = true;
    openMenu();
    EXPECT_EQ(text("txt_userName"), "小明");
    EXPECT_EQ(text("txt_level"), "Lv.5");
    EXPECT_EQ(text("txt_zuanshiNumber"), "88");
    EXPECT_EQ(menu->getStoreLayer()->getNumberOfZuanshi(), 88);
    EXPECT_EQ(menu->getStoreLayer()->getLocalZOrder(), 3);

    struct Mask {
        int level;
        bool ladder, profession;
    };
    // The levels sit on both sides of each limit: the ladder mask goes between 4 and 5, the
    // profession mask between 7 and 8.
    for (const Mask m : {Mask{4, true, true}, Mask{5, false, true}, Mask{7, false, true}, Mask{8, false, false}}) {
        UserData::level = m.level;
        // Changing UserData::level does not redraw anything by itself; the menu reads it when this
        // notification arrives.
        post(NotificationNames::kRefreshUserInfo);
        EXPECT_EQ(visible("i_ladderModeZZ"), m.ladder) << m.level;
        EXPECT_EQ(visible("i_professionModeZZ"), m.profession) << m.level;
    }

    auto* bar = dynamic_cast<Sprite*>(menu->getRootNode()->findChildByName("s_progress1"));
    ASSERT_NE(bar, nullptr);
    // The widths expected below are shares of this 300, so another picture would need other
    // numbers.
    ASSERT_EQ(bar->getContentSize().width, 300) << "the bar's picture";
    struct Bar {
        const char* what;
        int level, exp;
        float width;
    };
    // Level 3 fills at 480 ("level.csv"); the table ends at level 60.
    for (const Bar b : {Bar{"normal", 3, 240, 150}, Bar{"need 0", 61, 5, 300}, Bar{"above need", 3, 960, 300},
                        Bar{"negative", 3, -50, 0}}) {
        UserData::level = b.level;
        UserData::exp = b.exp;
        post(NotificationNames::kRefreshUserExperience);
        EXPECT_EQ(bar->getTextureRect().size.width, b.width) << b.what;
        // Only the width is cropped; the bar keeps its full height of 20 even when it is empty.
        EXPECT_EQ(bar->getTextureRect().size.height, 20) << b.what;
    }
}

TEST_F(MainMenuSceneTest, TheStripFillsFreeSlotsWithDistinctRecommendedHeads) {
    PlayerData::isCompleteNoviceGuide = true;
    for (int friends : {0, 2}) {
        SCOPED_TRACE(friends);
        for (int i = 0; i < friends; ++i) {
            auto* f = new UserInfoModel();
            f->userId = "f" + std::to_string(i + 1);
            f->head = "http://heads.example/f" + std::to_string(i + 1) + ".png";
            // The list holds plain pointers, so the models made here are deleted by this test at
            // the end of the case.
            UserData::friendsRankingListVector.push_back(f);
        }
        openMenu();
        const auto& heads = menu->getFriendsHeads();
        // There are four heads whatever the number of friends; the slots without a friend get
        // recommended ones.
        ASSERT_EQ(heads.size(), 4u);
        std::set<std::string> recommended;
        for (int slot = 1; slot <= 4; ++slot) {
            // Slots and ranks count from 1, the vector from 0.
            FriendsRankingHeadNode* head = heads.at(static_cast<size_t>(slot - 1));
            EXPECT_EQ(head->getParent(), menu->getRootNode()->findChildByName("n_friendslist_" + std::to_string(slot)));
            EXPECT_EQ(head->getRank(), slot);
            if (slot <= friends) {
                EXPECT_EQ(head->getKind(), FriendsRankingHeadNode::RankedFriend);
                EXPECT_EQ(head->getUserId(), "f" + std::to_string(slot));
            } else {
                EXPECT_EQ(head->getKind(), FriendsRankingHeadNode::Recommended);
                const std::string picture = headPicture(head);
                // A result of 0 means that the name starts with this prefix.
                EXPECT_EQ(picture.rfind("MainMenuScene/cm_recommendHead_", 0), 0u) << picture;
                recommended.insert(picture);
            }
        }
        // The set drops repeated names, so it reaches this size only if the pictures all differ:
        // four without friends, two with two friends.
        EXPECT_EQ(recommended.size(), static_cast<size_t>(4 - friends)) << "no picture twice";

        // A new ranking of three friends refills the four heads in place.
        for (int i = friends; i < 3; ++i) {
            auto* f = new UserInfoModel();
            f->userId = "f" + std::to_string(i + 1);
            UserData::friendsRankingListVector.push_back(f);
        }
        FriendsRankingHeadNode* first = heads.at(0);
        post(NotificationNames::kRefreshFriendsRankingList);
        // The same pointer as before the refresh shows that the head node was refilled and not
        // built anew.
        EXPECT_EQ(menu->getFriendsHeads().at(0), first);
        EXPECT_EQ(menu->getFriendsHeads().at(2)->getUserId(), "f3");
        // Three friends leave the fourth slot free, so it stays a recommended one.
        EXPECT_EQ(menu->getFriendsHeads().at(3)->getKind(), FriendsRankingHeadNode::Recommended);
        // Clearing the vector would not free the models, so they are deleted first.
        for (UserInfoModel* f : UserData::friendsRankingListVector) delete f;
        UserData::friendsRankingListVector.clear();
        Director::getInstance()->replaceSceneStack(Scene::create());
        runFrames(2);
    }
}

TEST_F(MainMenuSceneTest, TheLobbysFiguresReachTheMenuThroughTheDecoder) {
    PlayerData::isCompleteNoviceGuide = true;
    openMenu();
    lobby.send(0, {"<#REF_MONEY#>", 15000});
    // From this size on the label counts in 万, ten thousands: 15000 / 10000 gives "1.5万". The
    // store panel keeps the exact number.
    ASSERT_TRUE(runUntil([&] { return text("txt_zuanshiNumber") == "1.5万"; }));
    EXPECT_EQ(menu->getStoreLayer()->getNumberOfZuanshi(), 15000);

    lobby.send(0, {"<#EXPBALL_NUM#>", 7});
    ASSERT_TRUE(runUntil([&] { return text("txt_jingYanQiuNumber") == "7"; }));
    ASSERT_TRUE(pressByName("btn_jingYanQiu", menu->getRootNode()));
    // The number that came in while the panel was closed is the one it shows when opened.
    EXPECT_EQ(menu->getExperienceOrbLayer()->getShownOrbNumber(), 7);
    menu->getExperienceOrbLayer()->setVisible(false);

    Node* dot = menu->getRootNode()->findChildByName("s_emailBtn")->findChildByName("s_emailPoint");
    EXPECT_FALSE(dot->isVisible());
    // A list with a mail in it lights the dot, and the answer of 0 below puts it out again.
    lobby.send(0, {"<#GET_ALL_MAIL#>", 1, 4, "s4", "寄件人", "nopic", 3, 1, 2, 0});
    ASSERT_TRUE(runUntil([&] { return dot->isVisible(); }));
    lobby.send(0, {"<#GET_ALL_MAIL#>", 0});
    ASSERT_TRUE(runUntil([&] { return !dot->isVisible(); }));

    // One level-up, told twice: one report.
    SFGameNativeInterface::clearCalls();
    lobby.send(0, {"<#GET_EXP#>", 20, 6});
    ASSERT_TRUE(runUntil([&] { return text("txt_level") == "Lv.6"; }));
    // Posts the same news a second time. The level is still 6, so no second report may follow.
    post(NotificationNames::kRefreshUserExperience);
    const std::vector<std::string> reports = sdkCalls("setData");
    ASSERT_EQ(reports.size(), 1u);
    // The balance is the 15000 received earlier in this test. roleLevelMTime carries the fixed
    // clock time, while roleCTime is "-1" because no role was created.
    EXPECT_EQ(reports[0], "setData(levelup,{\"roleId\":0,\"roleName\":\"小明\",\"roleLevel\":\"6\",\"zoneId\":\"1\","
                          "\"zoneName\":\"狼人杀大区1\",\"balance\":\"15000\",\"vip\":\"1\",\"partyName\":"
                          "\"无帮派\",\"roleCTime\":\"-1\",\"roleLevelMTime\":\"1767171600\"})");

    // A level-up and a later figure of the same level in one read: still one report.
    SFGameNativeInterface::clearCalls();
    // Both messages are joined into one write, so the second may be decoded before the menu has
    // handled the first. Level 7 must still be reported exactly once.
    lobby.sendRaw(0, tools::ServerWire::encode({"<#GET_EXP#>", 5, 7}) + tools::ServerWire::encode({"<#GET_EXP#>", 30, 7}));
    // Waits for the label and the report together, because one may be there before the other.
    ASSERT_TRUE(runUntil([&] { return text("txt_level") == "Lv.7" && !sdkCalls("setData").empty(); }));
    EXPECT_EQ(sdkCalls("setData").size(), 1u);
}

TEST_F(MainMenuSceneTest, InvitationsToTeamRoomsShowWhileTheMenuRuns) {
    PlayerData::isCompleteNoviceGuide = true;
    openMenu();
    // Only the rules type varies; the inviter's id, name, picture and level stay the same.
    const auto invite = [&](int rules) {
        lobby.send(0, {"<#INVIT_INFO#>", rules, "u9", "阿强", "http://heads.example/u9.png", 12});
    };
    invite(0);
    ASSERT_TRUE(runUntil([&] { return childrenOf<ApplyTeamAlertLayer>().size() == 1; }));
    ApplyTeamAlertLayer* alert = childrenOf<ApplyTeamAlertLayer>()[0];
    EXPECT_EQ(alert->getLocalZOrder(), 995);
    EXPECT_EQ(alert->getInviterId(), "u9");
    EXPECT_EQ(alert->getInviterName(), "阿强");
    EXPECT_EQ(alert->getInviterHead(), "http://heads.example/u9.png");
    EXPECT_EQ(alert->getInviterLevel(), 12);
    EXPECT_EQ(alert->getRulesType(), 0);
    // Types 0 and 10 both lead to a team room, and a second invitation adds an alert beside the
    // first.
    invite(10);
    ASSERT_TRUE(runUntil([&] { return childrenOf<ApplyTeamAlertLayer>().size() == 2; }));
    EXPECT_EQ(childrenOf<ApplyTeamAlertLayer>()[1]->getRulesType(), 10);

    invite(2);
    // The log line proves that the invitation was handled and dropped; without it the count below
    // could be read too early.
    ASSERT_TRUE(runUntil([] { return LogSink::contains("组队邀请的规则类型 2 没有组队房间, 忽略"); }));
    // This text stops after the level, so the rules type is missing and the menu has no room type
    // to offer.
    post(NotificationNames::kApplyFromTeamAlert, String::create("u9&阿强&nopic&12&"));
    EXPECT_EQ(childrenOf<ApplyTeamAlertLayer>().size(), 2u) << "type 2 and four pieces are dropped";

    ASSERT_TRUE(pressByName("btn_classicMode", menu->getRootNode()));
    runFrames(1);
    ASSERT_NE(running<MatchGameRulesTypeScene>(), nullptr);
    // Records that the invitation was posted while the other scene ran. The missing alert then
    // comes from the menu being off stage, not from a message still on its way.
    testsupport::NotificationLog posts({NotificationNames::kApplyFromTeamAlert});
    invite(0);
    ASSERT_TRUE(runUntil([&] { return posts.posts.size() == 1; }));
    runFrames(2);
    Director::getInstance()->popScene();
    runFrames(2);
    // The invitation is not kept for later: returning to the menu shows the same two alerts as
    // before.
    EXPECT_EQ(childrenOf<ApplyTeamAlertLayer>().size(), 2u) << "lost while another scene ran";
}

TEST_F(MainMenuSceneTest, APurchaseAsksForTheBalanceExactlyThreeTimesTwoSecondsApart) {
    PlayerData::isCompleteNoviceGuide = true;
    openMenu();
    YJGameSDKManager::getManager()->createAndSetupPayResultCallback()->onSuccess("");
    runFrames(1);
    // The counter starts at 3, one for each balance request still to be made, and stands at 0 when
    // they are done.
    EXPECT_EQ(UserData::needRefreshZuanShi, 3);
    for (int i = 0; i < 3; ++i) {
        // Silence at 1.9 s and a request at 2.0 s pin the interval; three rounds take six seconds.
        advance(1.9);
        EXPECT_TRUE(lobby.expectNothingMore(0)) << i;
        advance(0.1);
        ASSERT_TRUE(lobby.expect(0, {"<#REF_MONEY#>"})) << i;
    }
    // Two more intervals pass without a fourth request.
    advance(4.0);
    EXPECT_TRUE(lobby.expectNothingMore(0));
    EXPECT_EQ(UserData::needRefreshZuanShi, 0);
}

TEST_F(MainMenuSceneTest, AwardsWaitForTheGuideAndAlertsAndAPresentOfNothingEndsTheSchedule) {
    struct Case {
        int present;
        size_t alerts;
    };
    // A present of 0 must end the schedule without an alert, while 50 shows exactly one.
    for (const Case c : {Case{0, 0}, Case{50, 1}}) {
        SCOPED_TRACE(c.present);
        PlayerData::isCompleteNoviceGuide = true;
        // A due notice keeps alerts back, so the award has something to wait for.
        PlayerData::isAutoShowNotice = true;
        PlayerData::gameNoticeImageUrl = "http://notice.example/n.png";
        PlayerData::presentZuanShiNumber = c.present;
        PlayerData::isShowAlert = false;
        openMenu();
        advance(2.0);
        EXPECT_TRUE(childrenOf<KZGameShowAlertLayer>().empty()) << "the notice is still due";
        // The schedule must still be running here: the present is put off, not dropped.
        EXPECT_TRUE(Director::getInstance()->getScheduler()->isScheduled("scheduler_giveGifts", menu));
        // The notice is hidden without its close button, so the flag that closing would set is set
        // by hand on the next line.
        menu->getGameNoticeLayer()->setupVisible(false, false);
        PlayerData::isShowAlert = true;
        advance(1.0);
        const auto alerts = childrenOf<KZGameShowAlertLayer>();
        ASSERT_EQ(alerts.size(), c.alerts);
        // The list is empty in the first case, so index 0 may be read only in the second.
        if (c.alerts) {
            EXPECT_EQ(alerts[0]->getLocalZOrder(), 99);
        }
        // The number is taken back to 0 in both cases, so the same present cannot be shown again.
        EXPECT_EQ(PlayerData::presentZuanShiNumber, 0);
        EXPECT_FALSE(Director::getInstance()->getScheduler()->isScheduled("scheduler_giveGifts", menu));
        Director::getInstance()->replaceSceneStack(Scene::create());
        runFrames(2);
    }
}

TEST_F(MainMenuSceneTest, ArenaWinningsAndAShareSignInShowTheirAwardsAbove) {
    PlayerData::isCompleteNoviceGuide = true;
    // Must be set before the menu opens, because the menu takes the winnings over and puts the
    // number back to 0.
    UserData::winZuanShiNumber = 100;
    openMenu();
    EXPECT_EQ(UserData::winZuanShiNumber, 0);
    // Nothing shows at 0.9 s and the alert is there by 1.1 s, so the award comes about one second
    // after opening.
    advance(0.9);
    EXPECT_TRUE(childrenOf<KZGameShowAlertLayer>().empty());
    advance(0.2);
    ASSERT_EQ(childrenOf<KZGameShowAlertLayer>().size(), 1u);
    // Above the invitations at 995 and the presents at 99, but below the notice at 998 and the
    // guide at 999.
    EXPECT_EQ(childrenOf<KZGameShowAlertLayer>()[0]->getLocalZOrder(), 997);

    lobby.send(0, {"<#SHARE_SUCCESS#>", 30});
    // The first alert is still open, so the award for sharing is added as a second child at the
    // same height.
    ASSERT_TRUE(runUntil([&] { return childrenOf<KZGameShowAlertLayer>().size() == 2; }));
    EXPECT_EQ(childrenOf<KZGameShowAlertLayer>()[1]->getLocalZOrder(), 997);
}

// Every handler once, with the shipped layouts and then without any: every
// name resolves, and nothing that failed to load is touched.
TEST_F(MainMenuSceneTest, EveryNameTheMenuLooksUpIsShippedAndItSurvivesAnEmptyResourceFolder) {
    // With the guide unfinished, both runs also go through the guide's own opening.
    PlayerData::isCompleteNoviceGuide = false;
    // Runs twice, with the shipped resources and without. The ASSERT inside leaves only this
    // lambda, so the search paths are put back below even if a menu cannot be created.
    const auto exercise = [&] {
        menu = MainMenuScene::create();
        ASSERT_NE(menu, nullptr);
        // The second run finds the first run's menu on stage, so the whole stack is replaced.
        Director::getInstance()->replaceSceneStack(menu);
        runFrames(1);
        const auto ended = ui::Widget::TouchEventType::ENDED;
        // The handlers are called directly, with no sender: without layouts there would be no
        // buttons to tap.
        menu->zuanShiOnClicked(nullptr, ended);
        menu->ExperienceOrbOnClicked(nullptr, ended);
        menu->setupOnClicked(nullptr, ended);
        menu->storeOnClicked(nullptr, ended);
        menu->giftOnClicked(nullptr, ended);
        menu->saiShiOnClicked(nullptr, ended);
        menu->spectatorOnClicked(nullptr, ended);
        menu->gameRecordOnClicked(nullptr, ended);
        menu->rankingOnClicked(nullptr, ended);
        menu->achievementOnClicked(nullptr, ended);
        menu->userHeadOnClicked(nullptr, ended);
        menu->inviteBtnOnClicked(nullptr, ended);
        for (const char* name : {NotificationNames::kRefreshUserInfo, NotificationNames::kRefreshZuanShiNumber,
                                 NotificationNames::kRefreshExperienceOrbNumber, NotificationNames::kRefreshUserGameEmail,
                                 NotificationNames::kRefreshFriendsRankingList, NotificationNames::kRefreshUserExperience}) {
            post(name);
        }
        menu->toastOfAddFriendSuccess();
        // Long enough for the delayed steps, such as the guide's opening, to run as well.
        advance(4.0);
    };
    LogSink::clear();
    // Drops what the fixture's own login may have recorded, so that the checks below concern only
    // the menu.
    WidgetLookup::clearMisses();
    exercise();
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(WidgetLookup::misses().empty()) << WidgetLookup::misses().front();
    for (const std::string& line : LogSink::lines()) {
        // A line holding one of these words anywhere counts as a failed lookup or load.
        for (const char* fault : {"findNode", "LayoutLoader", "Timeline:"}) {
            EXPECT_EQ(line.find(fault), std::string::npos) << line;
        }
    }

    auto* files = FileUtils::getInstance();
    const std::vector<std::string> paths = files->getSearchPaths();
    // With only the writable folder to search, the shipped layouts are not found. This run checks
    // that the menu gets through without them; misses are expected and not examined.
    files->setSearchPaths({writablePath()});
    exercise();
    // The menu built without resources leaves the stage before the search paths come back.
    Director::getInstance()->replaceSceneStack(Scene::create());
    runFrames(2);
    // FileUtils is one shared object, so the tests that follow would otherwise find no resources
    // either.
    files->setSearchPaths(paths);
    WidgetLookup::clearMisses();
}

}  // namespace
