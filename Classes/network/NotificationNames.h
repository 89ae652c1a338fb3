#pragma once

// Every name posted through engine::NotificationCenter, in one place: a poster
// and its observers spell the same constant, so a typo is a compile error
// instead of an observer that never fires.
//
// Adding a name: put it in the group of the code that posts it, name the
// constant after the text without its "NND_" (and "GAMG_"/"GAME_") prefix, and
// write the object it carries, if any. Texts are the wire of the app's own
// observers (and of tests that post them), so never change one in place.
//
//     #include "NotificationNames.h"
//     center->postNotification(NotificationNames::kRefreshUserInfo);
namespace NotificationNames {

// The application's life (AppDelegate), no object.
inline constexpr const char* kAppDidEnterBackground = "NND_AppDidEnterBackground";
inline constexpr const char* kAppWillEnterForeground = "NND_AppWillEnterForeground";

// The table: table receive threads and the table's own night actions.
// Object: the check's "seat&identity" text (engine::String).
inline constexpr const char* kPerphetCheckUpResultInfo = "NND_GAMG_PerphetCheckUpResultInfo";
// A night action was sent; the night layers close. No object.
inline constexpr const char* kNightActionOperateOver = "NND_GAMG_NightActionOperateOver";
// A gift thrown without diamonds enough. No object.
inline constexpr const char* kPlayerZuanShiBuZu = "NND_GAMG_PlayerZuanShiBuZu";
// The wolves agree on one seat. Object: the seat text, when any.
inline constexpr const char* kNightWorfsHaveASameIdea = "NND_GAME_NightWorfsHaveASameIdea";

// Lobby: account and login.
inline constexpr const char* kRefreshUserInfo = "NND_RefreshUserInfo";

// Lobby: currencies and progress.
inline constexpr const char* kRefreshZuanShiNumber = "NND_RefreshZuanShiNumber";
inline constexpr const char* kRefreshExperienceOrbNumber = "NND_RefreshExperienceOrbNumber";
inline constexpr const char* kGetUserBuyExperienceOrbSuccess = "NND_getUserBuyExperienceOrbSuccess";
inline constexpr const char* kGetUserBuyExperienceOrbFail = "NND_getUserBuyExperienceOrbFail";
inline constexpr const char* kRefreshUserExperience = "NND_RefreshUserExperience";
inline constexpr const char* kRefreshUserShareSignInInfo = "NND_RefreshUserShareSignInInfo";
// Object: the rewarded amount as text.
inline constexpr const char* kRefreshUserShareSignInSuccess = "NND_RefreshUserShareSignInSuccess";
inline constexpr const char* kRefreshUserStageLevelInfo = "NND_RefreshUserStageLevelInfo";
inline constexpr const char* kRefreshTolvaBiNumberAndAlipayAccount = "NND_RefreshTolvaBiNumberAndAlipayAccount";
inline constexpr const char* kRefreshTolvaBiExchangeRecordList = "NND_RefreshTolvaBiExchangeRecordList";

// Lobby: mail. Object of the read success: the mail id as text.
inline constexpr const char* kRefreshUserGameEmail = "NND_RefreshUserGameEmail";
inline constexpr const char* kRefreshReadUserEmailSuccess = "NND_RefreshReadUserEmailSuccess";
inline constexpr const char* kRefreshReadUserEmailFail = "NND_RefreshReadUserEmailFail";
inline constexpr const char* kSendEmailOfPresentExpBallSuccess = "NND_SendEmailOfPresentExpBallSuccess";
inline constexpr const char* kSendEmailOfPresentExpBallFail = "NND_SendEmailOfPresentExpBallFail";

// Lobby: store and payment. Objects: the bought amount as text, the order
// (KZWeChatPayDataModel), the Alipay order text.
inline constexpr const char* kRefreshBuyZuanShiNumber = "NND_RefreshBuyZuanShiNumber";
inline constexpr const char* kWeChatPayOrderInfoSuccess = "NND_WeChatPayOrderInfoSuccess";
inline constexpr const char* kWeChatPayOrderInfoFail = "NND_WeChatPayOrderInfoFail";
inline constexpr const char* kAliPayOrderInfoSuccess = "NND_AliPayOrderInfoSuccess";
inline constexpr const char* kAliPayOrderInfoFail = "NND_AliPayOrderInfoFail";  // no server message posts it
// The server credited (or refused to credit) a kit payment the client confirmed.
inline constexpr const char* kPayConfirmSuccess = "NND_PayConfirmSuccess";
inline constexpr const char* kPayConfirmFail = "NND_PayConfirmFail";

// Lobby: friends and rankings.
inline constexpr const char* kAddFriendApply = "NND_AddFriendApply";
inline constexpr const char* kRefreshFriendsList = "NND_RefreshFriendsList";
inline constexpr const char* kRefreshRankingList = "NND_RefreshRankingList";
inline constexpr const char* kRefreshFriendsRankingList = "NND_RefreshFriendsRankingList";
inline constexpr const char* kRefreshAchievementList = "NND_RefreshAchievementList";

// Lobby: teams. Object of the invitation: its "id&name&head&rules" text.
inline constexpr const char* kApplyFromTeamAlert = "NND_ApplyFromTeamAlert";
inline constexpr const char* kAgreeApplyOfTeamAndGOTO = "NND_AgreeApplyOfTeamAndGOTO";
inline constexpr const char* kRefreshPlayerInfosOfTeam = "NND_RefreshPlayerInfosOfTeam";
inline constexpr const char* kTeamStartPiPei = "NND_TeamStartPiPei";
inline constexpr const char* kTeamCancelPiPei = "NND_TeamCancelPiPei";
inline constexpr const char* kOutTeamFromTeam = "NND_OutTeamFromTeam";

}  // namespace NotificationNames
