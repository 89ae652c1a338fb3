#pragma once

#include <string>
#include <vector>

#include "KZScene.h"
#include "engine/Types.h"
#include "engine/Vector.h"
#include "engine/ui/Widget.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class AchievementListLayer;
class ExchangeRMBLayer;
class ExperienceOrbLayer;
class FriendsRankingHeadNode;
class GameChatLayer;
class GameEmailLayer;
class GameNoticeInfoLayer;
class GameNoticeLayer;
class GamePerformanceLayer;
class NoviceGudieLayer;
class PersonalInfoLayer;
class RankingListLayer;
class SetupOfMenuLayer;
class ShareSignInLayer;
class StoreLayer;

// The lobby: the player's figures, the level masks over two modes, a strip of
// four heads, the lobby chat and the buttons to the play modes and every
// lobby panel. The panels are built once, hidden, and shown on demand. Each
// time the menu comes on stage it asks the lobby for eight kinds of data and
// makes sure the chat is connected. The first visit shows the guide, a due
// notice follows. Notifications of the lobby keep the figures current, two
// schedules show a pending award and re-read the balance after a purchase.
class MainMenuScene : public KZScene {
public:
    static constexpr int kSetupZOrder = 100;
    static constexpr int kPanelZOrder = 3;
    static constexpr int kChatZOrder = 1;
    static constexpr int kNoticeZOrder = 998;
    static constexpr int kGuideZOrder = 999;
    static constexpr int kArenaAwardZOrder = 997;
    static constexpr int kInvitationZOrder = 995;
    static constexpr int kPresentAwardZOrder = 99;
    static constexpr int kToastZOrder = 99;
    static constexpr int kStripSize = 4;
    static constexpr int kRecommendedHeadCount = 12;
    static constexpr float kFirstRunDelay = 0.2f;
    static constexpr float kArenaAwardDelay = 1.0f;
    static constexpr float kGiveGiftsInterval = 1.0f;
    static constexpr float kUpdateInterval = 2.0f;
    static const char* const kLayoutFile;

    static MainMenuScene* create();
    ~MainMenuScene() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Every figure of the menu and of the store, orb, profile and record panels.
    void refreshUserInfo();
    // Refills the head strip from a new friends ranking.
    void resetFriendsRankingList();
    void toastOfAddFriendSuccess();

    // ---- Buttons (touch-ended only, the click first)
    void classicModeOnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void ladderModeOnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void professionModeOnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void zuanShiOnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void ExperienceOrbOnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void setupOnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void storeOnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void giftOnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void saiShiOnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void spectatorOnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void friendsOnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void gameRecordOnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void rankingOnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void courseOnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void achievementOnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void inviteBtnOnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void userHeadOnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // ---- Observers (each queues its step for the main thread)
    void updateUserInfo(engine::Ref* object);
    void updateUserZuanshiNumber(engine::Ref* object);
    void updateUserBuyZuanShi(engine::Ref* object);
    void updateUserExpAndLevel(engine::Ref* object);
    void updateUserExpBallNumber(engine::Ref* object);
    void updateUserGameEmail(engine::Ref* object);
    void showApplyTeamAlert(engine::Ref* object);
    void refreshFriendsRankingList(engine::Ref* object);
    void showShareSignInSuccessPresentNumber(engine::Ref* object);

    // The invitation types that have team rooms: the standard and Bear 12-seat rules.
    static bool isInvitationShown(int rulesType);

    engine::Node* getRootNode() const { return _rootNode; }
    SetupOfMenuLayer* getSetupLayer() const { return _setupLayer; }
    StoreLayer* getStoreLayer() const { return _storeLayer; }
    ExperienceOrbLayer* getExperienceOrbLayer() const { return _experienceOrbLayer; }
    PersonalInfoLayer* getPersonalInfoLayer() const { return _personalInfoLayer; }
    GameNoticeLayer* getGameNoticeLayer() const { return _gameNoticeLayer; }
    NoviceGudieLayer* getNoviceGudieLayer() const { return _noviceGudieLayer; }
    RankingListLayer* getRankingListLayer() const { return _rankingListLayer; }
    AchievementListLayer* getAchievementListLayer() const { return _achievementListLayer; }
    GamePerformanceLayer* getGamePerformanceLayer() const { return _gamePerformanceLayer; }
    GameNoticeInfoLayer* getCompetitionBoard() const { return _competitionBoard; }
    GameNoticeInfoLayer* getWatchGameBoard() const { return _watchGameBoard; }
    ShareSignInLayer* getShareSignInLayer() const { return _shareSignInLayer; }
    GameEmailLayer* getGameEmailLayer() const { return _gameEmailLayer; }
    ExchangeRMBLayer* getExchangeRMBLayer() const { return _exchangeRMBLayer; }
    GameChatLayer* getGameChatLayer() const { return _gameChatLayer; }
    const engine::Vector<FriendsRankingHeadNode*>& getFriendsHeads() const { return _friendsHeads; }

protected:
    MainMenuScene() = default;

private:
    void loadSubview();
    void bindButtons();
    void createPanels();
    void firstRunDecision();
    void registerNotification();
    void initScheduler();
    void initUserInfo();
    void drawUserFigures();
    void loadFriendsRankingList();
    // Distinct recommended pictures for `count` free slots, drawn by a
    // generator seeded with the current time in seconds.
    std::vector<std::string> drawRecommendedHeads(int count) const;
    bool isNoticeDue() const;
    void showNoticeSoon();
    void guideCompleted();
    void noticeClosed();
    void shareInvitation();
    void reportLevelUp();
    void showInvitation(const std::string& text);
    void showAwardAlert(int diamonds, int zOrder);
    void giveGifts();
    void refreshZuanShiIfNeeded();

    engine::Node* _rootNode = nullptr;
    SetupOfMenuLayer* _setupLayer = nullptr;
    StoreLayer* _storeLayer = nullptr;
    ExperienceOrbLayer* _experienceOrbLayer = nullptr;
    PersonalInfoLayer* _personalInfoLayer = nullptr;
    GameNoticeLayer* _gameNoticeLayer = nullptr;
    NoviceGudieLayer* _noviceGudieLayer = nullptr;
    RankingListLayer* _rankingListLayer = nullptr;
    AchievementListLayer* _achievementListLayer = nullptr;
    GamePerformanceLayer* _gamePerformanceLayer = nullptr;
    GameNoticeInfoLayer* _competitionBoard = nullptr;
    GameNoticeInfoLayer* _watchGameBoard = nullptr;
    ShareSignInLayer* _shareSignInLayer = nullptr;
    engine::Node* _s_emailPoint = nullptr;
    GameEmailLayer* _gameEmailLayer = nullptr;
    ExchangeRMBLayer* _exchangeRMBLayer = nullptr;
    GameChatLayer* _gameChatLayer = nullptr;
    std::vector<std::string> _recommendHeads;
    engine::Vector<FriendsRankingHeadNode*> _friendsHeads;
    engine::Sprite* _s_progress1 = nullptr;
    engine::Size _progressFullSize;  // as loaded: every redraw scales from the whole bar
};
