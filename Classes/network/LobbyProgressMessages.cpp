// The lobby messages of currencies and progress: diamonds, experience orbs,
// experience, sharing, the ladder stage, the premium currency and its
// exchange records.
#include "LobbyMessages.h"

#include <utility>

#include "ExchangeRecordModel.h"
#include "LobbyMessageHelpers.h"
#include "NetContral.h"
#include "NotificationNames.h"
#include "UserData.h"
#include "engine/Log.h"

namespace {

using namespace LobbyMessageHelpers;
using Self = LobbyMessages;

// The amount is stored before the notification goes out, so an observer that reads UserData::money
// finds the new figure.
void diamonds(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int money = in.readInt();
    out.apply = [money] {
        UserData::money = money;
        post(NotificationNames::kRefreshZuanShiNumber);
    };
}

void orbCount(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int orbs = in.readInt();
    out.apply = [orbs] {
        UserData::experienceOrbNumber = orbs;
        post(NotificationNames::kRefreshExperienceOrbNumber);
    };
}

// The message carries no figures. The apply step therefore asks for the orb count and the
// diamonds, and the new values arrive later through orbCount and diamonds.
void orbBought(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] {
        post(NotificationNames::kGetUserBuyExperienceOrbSuccess);
        NetContral::requestExpBallNumber();
        NetContral::requestZuanshiNumber();
    };
}

void orbNotBought(WireReader&, const SessionInfo&, DecodedMessage& out) {
    postOnly(out, NotificationNames::kGetUserBuyExperienceOrbFail);
}

// Leaves only a reply, which needs no main-thread step. The answers come back under the same two
// tags and are stored by orbCount and experience.
void orbUsed(WireReader&, const SessionInfo&, DecodedMessage& out) {
    replyWith(out, {"<#EXPBALL_NUM#>", "<#GET_EXP#>"});
}

void orbNotUsed(WireReader&, const SessionInfo&, DecodedMessage& out) {
    logOnly(out, "使用经验球失败");
}

void experience(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int exp = in.readInt();
    const int level = in.readInt();
    out.apply = [exp, level] {
        // A raised flag waits for the menu to report it: a second figure of the
        // same level in the same frame must not take the level-up back. A lower
        // level makes a pending report stale.
        if (level > UserData::level) UserData::isUpLevel = true;
        // With level 4 stored, a 5 raises the flag, a second 5 leaves it raised, and a 3 lowers
        // it.
        if (level < UserData::level) UserData::isUpLevel = false;
        UserData::exp = exp;
        // Both comparisons above need the old level, so the new one may be stored only after them.
        UserData::level = level;
        engine::log("获取经验和等级  %d , %d", exp, level);
        post(NotificationNames::kRefreshUserExperience);
    };
}

void shareDays(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int days = in.readInt();
    const bool today = in.readBool();
    out.apply = [days, today] {
        UserData::shareDay = days;
        UserData::isShareToday = today;
        post(NotificationNames::kRefreshUserShareSignInInfo);
    };
}

// Works on both threads: the receive thread asks at once for the day count and the diamonds, while
// the main thread announces the reward. The rewarded figure goes only into the notification and is
// not added to UserData::money; the balance comes with the answer to "<#REF_MONEY#>".
void shared(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int rewarded = in.readInt();
    replyWith(out, {"<#GET_SHARE_DAY#>", "<#REF_MONEY#>"});
    out.apply = [rewarded] { post(NotificationNames::kRefreshUserShareSignInSuccess, numberText(rewarded)); };
}

void stage(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int level = in.readInt();
    const int stars = in.readInt();
    const int best = in.readInt();
    out.apply = [level, stars, best] {
        // The log below reads UserData after this call, so it shows the converted figures: a best
        // stage of 24 appears as stage 22 with 3 stars.
        Self::storeStage(level, stars, best);
        engine::log("接收到段位信息  段位等级 :%d  星数:%d   历史最高等级:%d  最高星数:%d", UserData::stageLv,
                    UserData::stageStar, UserData::stageLvMax, UserData::stageStarMax);
        post(NotificationNames::kRefreshUserStageLevelInfo);
    };
}

void premiumCurrency(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    std::string account = in.readString();
    const int coins = in.readInt();
    // The account text is moved into the closure, so the local string must not be used after this
    // line.
    out.apply = [account = std::move(account), coins] {
        UserData::tradingAliAccount = account;
        UserData::tolvaBiCount = coins;
        post(NotificationNames::kRefreshTolvaBiNumberAndAlipayAccount);
    };
}

// Plain values of one record, filled on the receive thread. The engine objects are made from them
// only in the apply step, on the main thread.
struct ExchangeEntry {
    int id = 0;
    std::string date;
    int amount = 0;
    int state = 0;
};

void exchangeRecords(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    std::vector<ExchangeEntry> entries;
    const int count = in.readCount();
    // The ok() test ends the loop as soon as the reader fails, so a large count in a message that
    // breaks off does not fill the list with entries that were never received.
    for (int i = 0; i < count && in.ok(); ++i) {
        ExchangeEntry e;
        e.id = in.readInt();
        e.date = in.readString();
        e.amount = in.readInt();
        e.state = in.readInt();
        entries.push_back(std::move(e));
    }
    out.apply = [entries = std::move(entries)] {
        // The message carries the whole list, so it replaces the old one. A count of 0 leaves the
        // list empty and still posts, which lets the view drop its old rows.
        UserData::exchangeRecordVector.clear();
        for (const ExchangeEntry& e : entries) {
            ExchangeRecordModel* record = ExchangeRecordModel::create();
            // A record that cannot be created is skipped, and the rest of the list is still shown.
            if (!record) continue;
            record->setRecordId(e.id);
            record->setRecordDate(e.date);
            record->setRecordMoney(e.amount);
            record->setRecordState(e.state);
            UserData::exchangeRecordVector.pushBack(record);
        }
        post(NotificationNames::kRefreshTolvaBiExchangeRecordList);
    };
}

}  // namespace

// Several of these tags are also the tags of the requests in NetContral, such as "<#REF_MONEY#>"
// and "<#GET_PJ#>". A changed spelling must therefore be changed on both sides.
void LobbyMessages::addProgressTags(TableMessageDecoder& d) {
    d.set("<#REF_MONEY#>", diamonds);
    d.set("<#EXPBALL_NUM#>", orbCount);
    d.set("<#BUY_EXPBALL_OK#>", orbBought);
    d.set("<#BUY_EXPBALL_FALSE#>", orbNotBought);
    d.set("<#USE_BALL_OK#>", orbUsed);
    d.set("<#USE_BALL_FALSE#>", orbNotUsed);
    d.set("<#GET_EXP#>", experience);
    d.set("<#GET_SHARE_DAY#>", shareDays);
    d.set("<#SHARE_SUCCESS#>", shared);
    d.set("<#GET_PJ#>", stage);
    d.set("<#GET_TOLVABI#>", premiumCurrency);
    d.set("<#TIXIAN_CHA#>", exchangeRecords);
}
