/*
 * Models the PlayerData globals that the table's messages write, so that each decoded message can
 * be judged on its own. A reset puts the globals back to a fresh client's values and starts
 * capturing lobby requests and observed notifications; write lists the fields for a StateSink;
 * checkAfter tests the ranges, has the thrown gifts taken, and moves what was captured into the
 * trace. The globals are shared by the whole process, so with several models the one reset last is
 * the one being played and the one that receives the lobby requests. Nothing is captured before
 * the first reset.
 */
#include "support/TableState.h"

#include <cstdio>
#include <string>

#include "GameGiftInfoModel.h"
#include "GameGiftModel.h"
#include "NetContral.h"
#include "PlayerData.h"
#include "StandardTableMessages.h"
#include "UserData.h"
#include "WireMessage.h"
#include "WireReader.h"
#include "engine/NotificationCenter.h"
#include "engine/Values.h"
#include "support/FuzzCheck.h"

namespace fuzzing {

namespace {

using P = PlayerData;

// Builds the failure text for one seat's entry: where("sheriffUp", 3, 7) gives "sheriffUp[3] = 7".
// snprintf cuts the text at 159 characters, so a long field name shortens it and cannot overrun
// the buffer.
std::string where(const char* field, int seat, long value) {
    char text[160];
    std::snprintf(text, sizeof text, "%s[%d] = %ld", field, seat, value);
    return text;
}

// The seat range is isSeat's, which is not told how many seats the table in play has; a smaller
// table needs checks of its own on top.
void checkSeatField(const char* field, int value) {
    FUZZ_CHECK(value == -1 || P::isSeat(value), std::string(field) + " = " + std::to_string(value));
}

}  // namespace

// The target of the observers a state model adds: one per model, made before
// any input (it lives as long as the process), so that no model's fresh
// state counts another's.
class TableState::Observer : public engine::Ref {};

// Subscribing waits for the first reset: observed() is virtual, and a call from this constructor
// would not reach a derived class's override.
TableState::TableState() : _observer(new Observer()) {}

// The trace stays untouched here, because checkAfter has already written a line for each waiting
// gift. An override may add lines of its own.
void TableState::takeGifts(std::string&) { P::takeReceivedGifts(); }

// Must run before each run that is to be compared with another, since the globals keep whatever
// the last run wrote.
void TableState::reset() {
    P::resetAll();
    // The fields that a log-out keeps, as a fresh client has them.
    P::isUpdateAddTime = false;
    P::presentZuanShiNumber = 0;
    P::gameState = -1;
    // The same id that the targets give their SessionInfo, so the session and the globals speak of
    // one user.
    UserData::userID = "u42";
    // The lobby connection of the model being played.
    NetContral::lobbySender = [this](const WireMessage& request) {
        // Keeps the request's bytes for checkAfter and answers true; nothing is sent. The function
        // holds this model's pointer, so the model has to live until another reset replaces the
        // sender.
        _lobbyRequests.push_back(request.bytes());
        return true;
    };
    // Whatever an earlier run left, or the resets above caused, would otherwise be counted with
    // the first message of this run. That includes posts from another model's run, as the
    // observers of all models sit in the one notification center.
    _lobbyRequests.clear();
    _notifications.clear();
    if (_observing) return;
    // Observed once for the process: a reset before every run keeps them.
    for (const std::string& name : observed()) {
        // The lambda takes its own copy of the name: the loop variable refers into a temporary
        // list that is gone by the time a post arrives.
        engine::NotificationCenter::getInstance()->addObserver(
            _observer,
            [this, name](engine::Ref* object) {
                auto* text = dynamic_cast<engine::String*>(object);
                // Text is kept as it came, no object becomes an empty text, and an object of
                // another type becomes "(object)". For the prophet check the last two both fail
                // checkNotification.
                _notifications.emplace_back(name, text ? text->getString() : std::string(object ? "(object)" : ""));
            },
            name);
    }
    _observing = true;
}

// Read once, at the model's first reset; an override that returns another list later changes
// nothing.
std::vector<std::string> TableState::observed() const {
    return {StandardTableMessages::kProphetCheckNotification, StandardTableMessages::kNotEnoughDiamondsNotification};
}

// Compares the whole request byte for byte, so the right tag with an additional field fails as
// well.
void TableState::checkLobbyRequest(const std::string& request) {
    static const std::string refresh = WireMessage("<#REF_MONEY#>").bytes();
    FUZZ_CHECK(request == refresh, "a table message sent the lobby request " + request);
}

// Tests the characters, not the number's range: "-1" and "12" pass, "" and "2a" fail. Other names
// pass with whatever text they carry.
void TableState::checkNotification(const std::string& name, const std::string& text) {
    if (name == StandardTableMessages::kProphetCheckNotification) {
        // The identity number as the server sent it.
        FUZZ_CHECK(!text.empty() && text.find_first_not_of("-0123456789") == std::string::npos,
                   name + " carried \"" + text + "\"");
    }
}

// The order of the fields is part of the fingerprint, which hashes values without their names.
// Moving a line changes the fingerprints, and a new PlayerData field stays unnoticed by
// comparisons until it is listed here.
void TableState::write(StateSink& o) const {
    o("matchingNumber", P::matchingNumber)("isMatching", P::isMatching).list("playerReady", P::playerReady);
    o("playerReadyFail", P::playerReadyFail)("isEnterSnatchIdStage", P::isEnterSnatchIdStage);
    o("snatch.received", P::snatchResult.received)("snatch.card", P::snatchResult.cardIndex);
    o("snatch.success", P::snatchResult.success).list("snatchRemainder", P::snatchRemainder);
    o("isEnterGame", P::isEnterGame)("roomID", P::roomID)("isReLoad", P::isReLoad)("isGotoGame", P::isGotoGame);
    o("isConnecting", P::isConnecting)("selfSeatId", P::selfSeatId)("selfIdentity", P::selfIdentity);
    o("gameState", P::gameState)("dayCount", P::dayCount)("winID", P::winID)("sayId", P::sayId);
    o("sheriffId", P::sheriffId).list("playerIdentity", P::playerIdentity).list("allPlayerDie", P::allPlayerDie);
    for (int seat = 0; seat < P::SEAT_COUNT; ++seat) o("name", P::allPlayerName[seat])("img", P::allPlayerImg[seat]);
    o.list("allPlayerLv", P::allPlayerLv).list("allPlayerCount", P::allPlayerCount);
    o.list("allPlayerWinCount", P::allPlayerWinCount).list("selectSeatId", P::selectSeatId);
    o("allWorfSelect", P::allWorfSelect)("warlocksafeCount", P::warlocksafeCount);
    o("warlockkillCount", P::warlockkillCount)("guardBefore", P::guardBefore)("killID", P::killID);
    o("nowDie1", P::nowDie1)("nowDie2", P::nowDie2)("hunterID", P::hunterID)("bulletCount", P::bulletCount);
    o("sheriffAndHunter", P::sheriffAndHunter)("isHunterKill", P::isHunterKill)("boomID", P::boomID);
    o("worfkingSeatId", P::worfkingSeatId)("whiteWorfKillSeatId", P::whiteWorfKillSeatId);
    o("knightSeatId", P::knightSeatId)("knightEnemySeatId", P::knightEnemySeatId);
    o("isKnightDeadOfDuel", P::isKnightDeadOfDuel)("isKnightPk", P::isKnightPk)("isBearRoar", P::isBearRoar);
    o.list("allPlayerSelect", P::allPlayerSelect).list("sheriffUp", P::sheriffUp).list("tiredUp", P::tiredUp);
    for (const auto& [day, votes] : P::ticketModelMap) {
        o("votesDay", day);
        for (int vote : votes) o("v", vote);
    }
    for (const auto& [day, sheriff] : P::ticketSheriffMap) o("sheriffDay", day)("s", sheriff);
    for (int seat = 0; seat < P::SEAT_COUNT; ++seat) {
        o.list("goodType", P::playerGoodGiftTypeArray[seat]).list("goodCount", P::playerGoodGiftNumber[seat]);
        // Gifts are written by their values and not by pointer, because addresses can differ
        // between two runs that reached the same state.
        for (GameGiftModel* gift : P::playerBadGiftArray[seat]) {
            o("bad", gift->getGiftType())("x", gift->getGiftPointX())("y", gift->getGiftPointY());
        }
    }
    for (GameGiftInfoModel* gift : P::receivedGiftContainer) {
        o("thrown", gift->getGiftType())("to", gift->getReceiverSeatId())("x", gift->getGiftPointX());
        o("y", gift->getGiftPointY());
    }
    o("isActionFinish", P::isActionFinish)("isWorfKillFinish", P::isWorfKillFinish);
    o("isUpdateIdentity", P::isUpdateIdentity)("isUpdateSelect", P::isUpdateSelect);
    o("isUpdateSheriff", P::isUpdateSheriff)("isSheriffUp", P::isSheriffUp)("isTiredUp", P::isTiredUp);
    o("isPK", P::isPK)("isChangeSay", P::isChangeSay)("isDieUpdate", P::isDieUpdate)("isPlayBoom", P::isPlayBoom);
    o("isRefreshAllGiftList", P::isRefreshAllGiftList)("isUpdateAddTime", P::isUpdateAddTime);
    // Only the counts are part of the state; the contents go to the trace in checkAfter, which
    // empties both lists, so after it both counts are 0.
    o("lobbyRequests", long(_lobbyRequests.size()))("notifications", long(_notifications.size()));
}

// The message itself is not looked at: these rules hold after any message, so the globals alone
// decide.
void TableState::checkAfter(const DecodedMessage&, std::string& trace) {
    checkSeatField("selfSeatId", P::selfSeatId);
    checkSeatField("sayId", P::sayId);
    checkSeatField("sheriffId", P::sheriffId);
    checkSeatField("allWorfSelect", P::allWorfSelect);
    checkSeatField("guardBefore", P::guardBefore);
    checkSeatField("nowDie1", P::nowDie1);
    checkSeatField("nowDie2", P::nowDie2);
    checkSeatField("hunterID", P::hunterID);
    checkSeatField("boomID", P::boomID);
    checkSeatField("worfkingSeatId", P::worfkingSeatId);
    checkSeatField("whiteWorfKillSeatId", P::whiteWorfKillSeatId);
    checkSeatField("knightSeatId", P::knightSeatId);
    checkSeatField("knightEnemySeatId", P::knightEnemySeatId);
    const int card = P::snatchResult.cardIndex;
    FUZZ_CHECK(card == -1 || P::isSnatchCard(card), "snatchResult.cardIndex = " + std::to_string(card));

    // Covers the arrays in full, whatever the number of seats in play, so a stray write to an
    // unused seat is found too.
    for (int seat = 0; seat < P::SEAT_COUNT; ++seat) {
        const int picked = P::selectSeatId[seat];
        FUZZ_CHECK(picked == -1 || P::isSeat(picked), where("selectSeatId", seat, picked));
        const int voted = P::allPlayerSelect[seat];
        FUZZ_CHECK(voted == -1 || P::isSeat(voted), where("allPlayerSelect", seat, voted));
        const int standing = P::sheriffUp[seat];
        FUZZ_CHECK(standing == 0 || standing == 1 || standing == -2, where("sheriffUp", seat, standing));

        // Turns true at the first slot of type 0, and no filled slot may follow. With the types A,
        // 0, B, slot 1 sets it and slot 2 then fails.
        bool emptySeen = false;
        for (int slot = 0; slot < P::GIFT_SLOT_COUNT; ++slot) {
            const int type = P::playerGoodGiftTypeArray[seat][slot];
            const int count = P::playerGoodGiftNumber[seat][slot];
            if (type == 0) {
                FUZZ_CHECK(count == 0, where("playerGoodGiftNumber of an empty slot", seat, count));
                emptySeen = true;
                continue;
            }
            FUZZ_CHECK(!emptySeen, where("good gift after an empty slot", seat, type));
            FUZZ_CHECK(isGoodGiftType(type), where("playerGoodGiftTypeArray", seat, type));
            FUZZ_CHECK(count > 0, where("playerGoodGiftNumber", seat, count));
            // Looking only at the slots to the left is enough: each pair of slots is compared
            // once, when the right one has its turn.
            for (int other = 0; other < slot; ++other) {
                FUZZ_CHECK(P::playerGoodGiftTypeArray[seat][other] != type, where("good gift type twice", seat, type));
            }
        }
        const auto& bad = P::playerBadGiftArray[seat];
        FUZZ_CHECK(bad.size() <= size_t(WireReader::kMaxCount), where("playerBadGiftArray size", seat, long(bad.size())));
        for (GameGiftModel* gift : bad) {
            // Comes first because the next check reads through the pointer.
            FUZZ_CHECK(gift != nullptr, where("null bad gift", seat, 0));
            FUZZ_CHECK(isBadGiftType(gift->getGiftType()), where("bad gift type", seat, gift->getGiftType()));
        }
    }

    // The limit of one relies on takeGifts emptying the queue after every message; a gift left
    // over would be counted with the next message's.
    FUZZ_CHECK(P::receivedGiftContainer.size() <= 1,
               "one message queued " + std::to_string(P::receivedGiftContainer.size()) + " thrown gifts");
    for (GameGiftInfoModel* gift : P::receivedGiftContainer) {
        FUZZ_CHECK(gift != nullptr, "null thrown gift");
        FUZZ_CHECK(P::isSeat(gift->getReceiverSeatId()),
                   "thrown gift for seat " + std::to_string(gift->getReceiverSeatId()));
        // Has to be written while the gift is still queued. A gift of type 7 for seat 3 gives
        // "gift:7>3".
        trace += "gift:" + std::to_string(gift->getGiftType()) + ">" + std::to_string(gift->getReceiverSeatId()) + "\n";
    }
    // Splits the checks in two. Those above see what the message wrote; those below also see what
    // an override causes, so the lobby requests and notifications of a scene that runs here are
    // checked and traced with this message.
    takeGifts(trace);

    for (const auto& [day, votes] : P::ticketModelMap) {
        // With 12 seats a day may hold up to 24 votes. An entry of -1 takes up a place in that
        // count like any other.
        FUZZ_CHECK(votes.size() <= size_t(2 * P::SEAT_COUNT),
                   "day " + std::to_string(day) + " holds " + std::to_string(votes.size()) + " votes");
        for (int vote : votes) FUZZ_CHECK(vote == -1 || P::isSeat(vote), "vote for seat " + std::to_string(vote));
    }
    for (const auto& [day, sheriff] : P::ticketSheriffMap) {
        FUZZ_CHECK(sheriff == -1 || P::isSeat(sheriff), "day " + std::to_string(day) + " sheriff " + std::to_string(sheriff));
    }

    for (const std::string& request : _lobbyRequests) {
        checkLobbyRequest(request);
        trace += "lobby:" + request + "\n";
    }
    _lobbyRequests.clear();
    // Requests and posts each keep their own order, but all requests come first, so the trace does
    // not show how the two were interleaved.
    for (const auto& [name, text] : _notifications) {
        checkNotification(name, text);
        trace += "posted:" + name + ":" + text + "\n";
    }
    _notifications.clear();
}

}  // namespace fuzzing
