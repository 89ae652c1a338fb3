/*
 * Turns the tagged messages of the table server into changes of PlayerData. The vocabulary binds
 * each tag to a reader function, which takes the fields off the wire in their fixed order and
 * leaves its effect in the decoded message, mostly as a closure. Readers run on the receive thread
 * and touch no game state; the closures write it later, on the main thread. They store values
 * first and then raise the flags that announce them. Shared helpers check seat numbers, with -1
 * standing for nobody.
 */
#include "StandardTableMessages.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "GameGiftInfoModel.h"
#include "GameGiftModel.h"
#include "NetContral.h"
#include "PlayerData.h"
#include "WireMessage.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Values.h"

using namespace GameStates;

namespace {

using Self = StandardTableMessages;

// Captures the pointer, not a copy of the text, so pass only string literals or text that outlives
// the closure.
void logOnly(DecodedMessage& out, const char* text) {
    out.apply = [text] { engine::log("%s", text); };
}

// ---- Connection, matching and rejoin ----

void ok(WireReader&, const SessionInfo&, DecodedMessage& out) { logOnly(out, "connecting!!!!!"); }

void gameOk(WireReader&, const SessionInfo& session, DecodedMessage& out) {
    // Answered on the receive thread, on this very connection, with the id
    // that it greeted the server with.
    out.reply = WireMessage("<#P_NAME#>").putString(session.userId).bytes();
}

void nameOk(WireReader&, const SessionInfo&, DecodedMessage& out) { logOnly(out, "regin name  OK!!!!!"); }
void roomEntered(WireReader&, const SessionInfo&, DecodedMessage& out) { logOnly(out, "enter room"); }
void roomRefused(WireReader&, const SessionInfo&, DecodedMessage& out) { logOnly(out, "not enter room"); }

void matchOk(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] { PlayerData::isMatching = true; };
}

void matchNum(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int count = in.readInt();
    out.apply = [count] { PlayerData::matchingNumber = count; };
}

void readyOk(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int seat = in.readInt();
    out.apply = [seat] { PlayerData::setSeatValue(PlayerData::playerReady, seat, true, "READY_OK"); };
}

// The room number is stored before the flag, so whoever acts on isEnterGame finds the right room.
void gameBegin(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int room = in.readInt();
    out.apply = [room] {
        PlayerData::roomID = room;
        PlayerData::isEnterGame = true;
    };
}

void closeRoom(WireReader&, const SessionInfo&, DecodedMessage& out) {
    // Set while decoding, not inside the closure, so the caller of the reader sees it without
    // waiting for the main thread.
    out.endsConnection = true;
    out.apply = [] { PlayerData::playerReadyFail = true; };
}

void reconnectRoomId(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int room = in.readInt();
    out.apply = [room] {
        engine::log("从连的Loading界面");
        PlayerData::roomID = room;
        PlayerData::isReLoad = true;
    };
}

// Updates just the phase and the finished mark; unlike readAllMessage, it raises none of the
// redraw flags.
void readAllMessage2(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int state = in.readInt();
    const bool finished = in.readBool();
    out.apply = [state, finished] {
        PlayerData::gameState = state;
        PlayerData::isActionFinish = finished;
    };
}

// The rejoin snapshot. Every value is stored before any of its flags is
// raised, the wolf list included.
void readAllMessage(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    // The reads up to the closure follow the field order of the message; swapping two of them
    // shifts every later value.
    auto players = Self::readPlayerRecords(in);
    const int state = in.readInt();
    const int identity = in.readInt();
    const int seat = in.readInt();
    const int sheriff = in.readInt();
    const int wolvesVictim = in.readInt();
    auto alive = Self::readIntList(in);
    std::vector<int> wolves;
    // The wolf list is on the wire only when the receiver is a wolf. Reading it for another
    // identity would take the following finished field as a list count. The test uses the identity
    // just read, before the seat is checked, so the reader stays aligned even if the seat is
    // refused later.
    if (identity == PlayerData::IDENTITY_WOLF) wolves = Self::readIntList(in);
    const bool finished = in.readBool();
    out.apply = [players = std::move(players), state, identity, seat, sheriff, wolvesVictim, alive = std::move(alive),
                 wolves = std::move(wolves), finished] {
        Self::storePlayerRecords(players);
        PlayerData::gameState = state;
        // A bad own seat drops only the identity, the seat and the wolf marks; the rest of the
        // snapshot is still stored.
        const bool seated = Self::isOwnSeat(seat, "READ_ALL_MESSAGE");
        if (seated) {
            PlayerData::selfIdentity = identity;
            PlayerData::selfSeatId = seat;
        }
        Self::storeSeat(PlayerData::sheriffId, sheriff, "READ_ALL_MESSAGE sheriff");
        Self::storeSeat(PlayerData::allWorfSelect, wolvesVictim, "READ_ALL_MESSAGE victim");
        Self::storeAliveFlags(alive);
        if (seated && identity == PlayerData::IDENTITY_WOLF) {
            // Earlier wolf marks go first, so only the wolves of this snapshot remain marked.
            PlayerData::forgetKnownWolves();
            for (int wolf : wolves) {
                PlayerData::setSeatValue(PlayerData::playerIdentity, wolf, int(PlayerData::IDENTITY_WOLF),
                                         "READ_ALL_MESSAGE wolf");
            }
        }
        Self::raiseSnapshotFlags(finished);
    };
}

// Reads no fields and leaves no closure; it serves tags whose arrival needs no action.
void keepAlive(WireReader&, const SessionInfo&, DecodedMessage&) {}

// ---- Players and phases ----

void playerInfos(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    auto players = Self::readPlayerRecords(in);
    out.apply = [players = std::move(players)] { Self::storePlayerRecords(players); };
}

void selfIdentity(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int seat = in.readInt();
    const int identity = in.readInt();
    out.apply = [seat, identity] {
        // A seat outside the table leaves the seat, the identity and the phase all as they were.
        if (!Self::isOwnSeat(seat, "SELF_IDENTITY")) return;
        PlayerData::selfSeatId = seat;
        PlayerData::selfIdentity = identity;
        PlayerData::gameState = stateShowIdentity;
    };
}

void dayTime(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int day = in.readInt();
    out.apply = [day] { PlayerData::dayCount = day; };
}

void action1(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] {
        // Cleared as the night action phase begins, so a finished mark from an earlier phase does
        // not carry over.
        PlayerData::isActionFinish = false;
        PlayerData::gameState = stateNightAction;
        PlayerData::isUpdateIdentity = true;
    };
}

// The phase is a template argument, so each instance is a plain reader function with nothing to
// capture. It serves the two voting phases, where an action finished earlier must not count as a
// vote already cast.
template <int State>
void stateClearingActionFinish(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] {
        PlayerData::isActionFinish = false;
        PlayerData::gameState = State;
    };
}

void gameFinish(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int winner = in.readInt();
    out.apply = [winner] {
        PlayerData::winID = winner;
        PlayerData::gameState = stateGameOver;
    };
}

// ---- Night ----

void wolfTeam(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    auto wolves = Self::readIntList(in);
    out.apply = [wolves = std::move(wolves)] {
        // Only adds marks; wolves already known stay marked, unlike in readAllMessage, which
        // forgets them first.
        for (int wolf : wolves) {
            PlayerData::setSeatValue(PlayerData::playerIdentity, wolf, int(PlayerData::IDENTITY_WOLF), "WORF_TEAM");
        }
    };
}

void prophetCheck(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int seat = in.readInt();
    const int identity = in.readInt();
    out.apply = [seat, identity] {
        // Stored before the notification is posted, so an observer already finds the checked
        // identity in PlayerData.
        Self::storeProphetCheck(seat, identity);
        Self::postProphetCheck(identity);
    };
}

void wolfKill(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int wolf = in.readInt();
    const int picked = in.readInt();
    out.apply = [wolf, picked] {
        // A negative wolf seat is dropped without a log line, while a bad picked seat is logged
        // below. A picked seat of -1 is valid and means no choice.
        if (wolf < 0) return;
        if (!Self::isSeatOrNobody(picked)) {
            engine::log("WORF_KILL: picked seat %d outside the table ignored", picked);
            return;
        }
        // The redraw flag is raised only when setWolfPick returns true.
        if (PlayerData::setWolfPick(wolf, picked)) PlayerData::isUpdateSelect = true;
    };
}

void wolfFinish(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] {
        PlayerData::isActionFinish = true;
        PlayerData::isWorfKillFinish = true;
    };
}

void witchInfo(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int antidotes = in.readInt();
    const int poisons = in.readInt();
    const int victim = in.readInt();
    out.apply = [antidotes, poisons, victim] {
        PlayerData::warlocksafeCount = antidotes;
        PlayerData::warlockkillCount = poisons;
        // A victim of -1 is stored as nobody. One outside the table is logged and the previous
        // value stays, but the potion counts and the flag still go through.
        Self::storeSeat(PlayerData::allWorfSelect, victim, "WARLOCK_ALL");
        PlayerData::isWitchInfo = true;
    };
}

void killNight(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int kind = in.readInt();
    out.apply = [kind] { PlayerData::killID = kind; };
}

// ---- Sheriff, speeches and votes ----

void sheriffAll(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    auto candidates = Self::readIntList(in);
    out.apply = [candidates = std::move(candidates)] {
        PlayerData::applySheriffCandidates(candidates);
        PlayerData::isSheriffUp = true;
    };
}

void sheriffSeat(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int seat = in.readInt();
    out.apply = [seat] {
        // The flag depends on the store, so a refused seat triggers no update; -1 is accepted and
        // clears the sheriff.
        if (Self::storeSeat(PlayerData::sheriffId, seat, "SHERIFF_SEAT_ID")) PlayerData::isUpdateSheriff = true;
    };
}

void pkUp(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    auto seats = Self::readIntList(in);
    const int pk = in.readInt();
    out.apply = [seats = std::move(seats), pk] {
        for (int seat : seats) {
            // Entries of -1 name no player and are skipped before they reach the seat array.
            if (seat != -1) PlayerData::setSeatValue(PlayerData::tiredUp, seat, true, "PK_UP");
        }
        // Only the value 1 means a PK round; 0, 2 or a negative number all give false.
        PlayerData::isPK = (pk == 1);
        PlayerData::isTiredUp = true;
    };
}

// Bound to two tags, one for the sheriff's order and one for the last speaker, hence the neutral
// label in the log.
void changeSpeaker(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int seat = in.readInt();
    out.apply = [seat] {
        if (Self::storeSeat(PlayerData::sayId, seat, "speaker")) PlayerData::isChangeSay = true;
    };
}

void allSelections(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int count = in.readCount();
    std::vector<std::pair<int, int>> pairs;
    // Seats and picks alternate: a count of 2 followed by 3, 5, 7, -1 means that seat 3 picked 5
    // and seat 7 picked nobody. The ok() test ends the loop at the first failed read, so a large
    // count cannot keep it spinning on an exhausted input.
    for (int i = 0; i < count && in.ok(); ++i) {
        const int seat = in.readInt();
        const int picked = in.readInt();
        pairs.emplace_back(seat, picked);
    }
    out.apply = [pairs = std::move(pairs)] {
        for (const auto& [seat, picked] : pairs) {
            if (!Self::isSeatOrNobody(picked)) {
                engine::log("ALL_SELECT_STICK: picked seat %d outside the table ignored", picked);
                // Only this pair is skipped; the other picks of the message still count.
                continue;
            }
            PlayerData::setSeatValue(PlayerData::allPlayerSelect, seat, picked, "ALL_SELECT_STICK");
        }
    };
}

void votePattern(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int day = in.readInt();
    auto votes = Self::readIntList(in);
    const int sheriff = in.readInt();
    // Mutable because the closure edits its own copy of the votes and then moves it into the map;
    // it is meant to run once.
    out.apply = [day, votes = std::move(votes), sheriff]() mutable {
        // An empty list keeps the votes already stored for that day, though the sheriff below is
        // still updated.
        if (!votes.empty()) {
            // A day's list holds one vote per seat, twice when a tie-break
            // vote follows; entries are seats voted for, -1 an abstention.
            const size_t limit = 2 * PlayerData::SEAT_COUNT;
            // With 12 seats the limit is 24, so a list of 30 votes loses its last 6.
            if (votes.size() > limit) {
                engine::log("PIAO_XING: %zu votes, only the first %zu kept", votes.size(), limit);
                votes.resize(limit);
            }
            for (int& vote : votes) {
                if (!Self::isSeatOrNobody(vote)) {
                    engine::log("PIAO_XING: vote for seat %d outside the table read as no vote", vote);
                    // Replaced instead of removed, because the position in the list tells whose
                    // vote it is; erasing an entry would shift all later votes.
                    vote = -1;
                }
            }
            PlayerData::ticketModelMap[day] = std::move(votes);
        }
        // Starting from -1 means that a sheriff seat outside the table is recorded as nobody for
        // that day, where the other uses of storeSeat keep the old value.
        int stored = -1;
        Self::storeSeat(stored, sheriff, "PIAO_XING sheriff");
        PlayerData::ticketSheriffMap[day] = stored;
    };
}

// ---- Deaths ----

void killNow(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int seat = in.readInt();
    out.apply = [seat] {
        // Checked here because the seat indexes the array directly below.
        if (!Self::isSeatOrNobody(seat)) {
            engine::log("KILL_NOW: seat %d outside the table ignored", seat);
            return;
        }
        if (seat != -1) {
            PlayerData::allPlayerDie[seat] = true;
            PlayerData::isDieUpdate = true;
        }
        // Also called with -1, when nobody is marked dead, so the announcement takes place either
        // way.
        PlayerData::announceDeath(seat);
    };
}

void dieBySeat(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int seat = in.readInt();
    out.apply = [seat] {
        // Nobody died, so neither the array nor the redraw flag changes. Unlike killNow, this
        // reader announces nothing.
        if (seat == -1) return;
        if (PlayerData::setSeatValue(PlayerData::allPlayerDie, seat, true, "DIE_BY_SEAT")) PlayerData::isDieUpdate = true;
    };
}

void boomNow(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int seat = in.readInt();
    out.apply = [seat] {
        if (seat == -1) return;
        // A refused seat ends the closure before boomID or a flag is touched, so no effect is
        // played for a seat that does not exist.
        if (!PlayerData::setSeatValue(PlayerData::allPlayerDie, seat, true, "BOOM_NOW")) return;
        PlayerData::boomID = seat;
        PlayerData::isDieUpdate = true;
        PlayerData::isPlayBoom = true;
    };
}

void hunterSeat(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int seat = in.readInt();
    out.apply = [seat] { Self::storeSeat(PlayerData::hunterID, seat, "HUNTER_SID"); };
}

// ---- Diamonds and gifts ----

void changeMoney(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int result = in.readInt();
    out.apply = [result] {
        // A result of 0 or less changes nothing.
        if (result >= 1) PlayerData::isUpdateAddTime = true;
    };
}

void notEnoughDiamonds(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] {
        NetContral::requestZuanshiNumber();
        engine::NotificationCenter::getInstance()->postNotification(Self::kNotEnoughDiamondsNotification);
    };
}

// Returns null when no model can be created for the type, so callers test the result before using
// it.
GameGiftInfoModel* thrownGift(int type, int receiver) {
    GameGiftInfoModel* gift = GameGiftInfoModel::createWithType(static_cast<ENGameGiftItemType>(type));
    if (gift) gift->setReceiverSeatId(receiver);
    return gift;
}

// A gift told after a rejoin's gift record, while the table has yet to
// redraw its displays from that record, joins the record: shown on its own it
// would be wiped off by the redraw that follows. True when it did.
bool joinsRecordAwaitingRedraw(int type, int receiver, int x, int y) {
    // The flag is the one rebuildGifts raises. The seat test protects the array access in the
    // wiper branch; a bad seat returns false and the caller handles the gift as a separate one.
    if (!PlayerData::isRefreshAllGiftList || !PlayerData::isSeat(receiver)) return false;
    if (isBadGiftType(type)) {
        GameGiftModel* gift = GameGiftModel::createWithType(static_cast<ENGameGiftItemType>(type));
        if (!gift) return false;
        gift->setupGiftPoint(x, y);
        PlayerData::addBadGift(receiver, gift);
    } else if (isGoodGiftType(type)) {
        PlayerData::countGoodGift(receiver, type);
    } else if (isWiperGiftType(type)) {
        // A wiper removes the bad gifts only; the counts of good gifts stay.
        PlayerData::playerBadGiftArray[receiver].clear();
    } else {
        // An unknown type is handed back, so the caller tries it as an ordinary thrown gift.
        return false;
    }
    return true;
}

void throwGift(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int receiver = in.readInt();
    const int type = in.readInt();
    const int x = in.readInt();
    const int y = in.readInt();
    out.apply = [receiver, type, x, y] {
        if (!joinsRecordAwaitingRedraw(type, receiver, x, y)) {
            if (GameGiftInfoModel* gift = thrownGift(type, receiver)) {
                // The position is set before the gift is queued, so whoever takes it from the
                // queue gets it complete.
                gift->setupGiftPoint(x, y);
                PlayerData::pushReceivedGift(gift);
            }
        }
        // Runs on both paths, whether the gift joined the record, was queued or could not be
        // created.
        NetContral::requestZuanshiNumber();
    };
}

void wipeGifts(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int receiver = in.readInt();
    out.apply = [receiver] {
        // The message carries only the receiver, so the type is supplied here. The two zeros fill
        // the position, which the wiper branch never reads.
        if (!joinsRecordAwaitingRedraw(GIFT_TYPE_WIPER, receiver, 0, 0)) {
            if (GameGiftInfoModel* gift = thrownGift(GIFT_TYPE_WIPER, receiver)) PlayerData::pushReceivedGift(gift);
        }
        NetContral::requestZuanshiNumber();
    };
}

// Holds plain numbers from the wire. The gift models are created only inside the closure, so the
// receive thread makes no model objects.
struct SeatGifts {
    struct Item {
        int type, x, y;
    };
    int seat;
    std::vector<Item> items;
};

// The whole gift state of the table after a rejoin.
void rebuildGifts(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    // Two nested lists: a seat count, then for each seat its number, an item count and that many
    // type, x, y triples. One seat, numbered 4, with 2 items thus gives one record holding two
    // triples. Both loops stop at the first failed read.
    const int seats = in.readCount();
    std::vector<SeatGifts> table;
    for (int s = 0; s < seats && in.ok(); ++s) {
        SeatGifts record;
        record.seat = in.readInt();
        const int items = in.readCount();
        for (int i = 0; i < items && in.ok(); ++i) {
            const int type = in.readInt();
            const int x = in.readInt();
            const int y = in.readInt();
            record.items.push_back({type, x, y});
        }
        table.push_back(std::move(record));
    }
    out.apply = [table = std::move(table)] {
        for (const SeatGifts& record : table) {
            // Clearing first makes the record replace the seat's gifts instead of adding to them.
            // A seat that cannot be cleared is skipped with all its items, and seats the message
            // does not name keep what they have.
            if (!PlayerData::clearSeatGifts(record.seat)) continue;
            for (const SeatGifts::Item& item : record.items) {
                if (isBadGiftType(item.type)) {
                    GameGiftModel* gift = GameGiftModel::createWithType(static_cast<ENGameGiftItemType>(item.type));
                    if (!gift) continue;
                    gift->setupGiftPoint(item.x, item.y);
                    PlayerData::addBadGift(record.seat, gift);
                } else if (isGoodGiftType(item.type)) {
                    PlayerData::countGoodGift(record.seat, item.type);
                }
            }
        }
        // Raised after all seats are rebuilt, even for an empty table. While it stays up,
        // joinsRecordAwaitingRedraw folds newly thrown gifts into this record.
        PlayerData::isRefreshAllGiftList = true;
        NetContral::requestZuanshiNumber();
    };
}

// ---- Identity snatching ----

void snatchStage(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] { PlayerData::isEnterSnatchIdStage = true; };
}

void snatchResult(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int card = in.readInt();
    const int granted = in.readInt();
    out.apply = [card, granted] {
        engine::log("接收到抢身份的结果  %d, %d", card, granted);
        // The card is checked before anything is stored, so a bad number leaves the previous
        // result intact; the received mark is set last, once the card and the outcome are in
        // place.
        if (PlayerData::isSnatchCard(card)) {
            PlayerData::snatchResult.cardIndex = card;
            PlayerData::snatchResult.success = granted != 0;
            PlayerData::snatchResult.received = true;
        } else {
            engine::log("SELECT_IDENTITY: identity card %d outside 0..2 ignored", card);
        }
        NetContral::requestZuanshiNumber();
    };
}

void snatchRemainder(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    int values[PlayerData::SNATCH_CARD_COUNT];
    // One number per card, in card order, where anything but 0 counts as true: 1, 0, 1 passes true
    // for card 0, false for card 1 and true for card 2.
    for (int& value : values) value = in.readInt();
    out.apply = [a = values[0], b = values[1], c = values[2]] {
        PlayerData::setSnatchRemainder(0, a != 0);
        PlayerData::setSnatchRemainder(1, b != 0);
        PlayerData::setSnatchRemainder(2, c != 0);
        engine::log("刷新身份剩余情况");
    };
}

}  // namespace

bool StandardTableMessages::isSeatOrNobody(int seat) { return seat == -1 || PlayerData::isSeat(seat); }

// Stricter than isSeatOrNobody: the player's own seat has to be a real one, so -1 is refused too.
bool StandardTableMessages::isOwnSeat(int seat, const char* what) {
    if (PlayerData::isSeat(seat)) return true;
    engine::log("%s: own seat %d outside the table, its identity ignored", what, seat);
    return false;
}

// Writes the field only when the seat is valid, and callers tie their flags to the result. With 5
// stored, a seat of 40 leaves 5 and returns false, while -1 is stored and returns true.
bool StandardTableMessages::storeSeat(int& field, int seat, const char* what) {
    if (!isSeatOrNobody(seat)) {
        engine::log("%s: seat %d outside the table ignored", what, seat);
        return false;
    }
    field = seat;
    return true;
}

void StandardTableMessages::setGameState(int state) { PlayerData::gameState = state; }

// Call it after every value of the snapshot is stored, since these flags tell the table to redraw
// from PlayerData. The finished mark is taken from the message; the others are raised regardless.
void StandardTableMessages::raiseSnapshotFlags(bool actionFinished) {
    PlayerData::isActionFinish = actionFinished;
    PlayerData::isDieUpdate = true;
    PlayerData::isUpdateIdentity = true;
    PlayerData::isUpdateSelect = true;
    PlayerData::isUpdateSheriff = true;
    PlayerData::isGotoGame = true;
}

// Both flags are raised even if setSeatValue refuses the seat, so the check still counts as
// finished.
void StandardTableMessages::storeProphetCheck(int seat, int identity) {
    PlayerData::setSeatValue(PlayerData::playerIdentity, seat, identity, "PROP_CHECK");
    PlayerData::isUpdateIdentity = true;
    PlayerData::isActionFinish = true;
}

// The object is the identity number alone as decimal text, without the seat. Sixteen bytes are
// enough for a 32-bit int, whose longest text, -2147483648, takes 12 with its terminator.
void StandardTableMessages::postProphetCheck(int identityNumber) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", identityNumber);
    engine::NotificationCenter::getInstance()->postNotification(kProphetCheckNotification, engine::String::create(text));
}

// Reads a count and then that many integers. The vector grows as values arrive instead of
// reserving the announced count, so a large count alone costs no memory. After a failed read the
// list can be shorter than announced, which shows in the reader's ok().
std::vector<int> StandardTableMessages::readIntList(WireReader& in) {
    const int count = in.readCount();
    std::vector<int> values;
    for (int i = 0; i < count && in.ok(); ++i) values.push_back(in.readInt());
    return values;
}

std::vector<StandardTableMessages::PlayerRecord> StandardTableMessages::readPlayerRecords(WireReader& in) {
    const int count = in.readCount();
    std::vector<PlayerRecord> records;
    for (int i = 0; i < count && in.ok(); ++i) {
        PlayerRecord record;
        record.name = in.readString();
        record.head = in.readString();
        record.level = in.readInt();
        record.played = in.readInt();
        record.won = in.readInt();
        // Records beyond the last seat are still read in full and only then dropped, because in
        // readAllMessage more fields follow. With 12 seats, a list of 14 keeps 12 and consumes the
        // other 2.
        if (i < PlayerData::SEAT_COUNT) records.push_back(std::move(record));
    }
    if (count > PlayerData::SEAT_COUNT) {
        engine::log("player list of %d records: only the first %d seats kept", count, PlayerData::SEAT_COUNT);
    }
    return records;
}

// The position in the list is the seat number. A shorter list updates only its first seats, and
// the others keep their earlier values.
void StandardTableMessages::storePlayerRecords(const std::vector<PlayerRecord>& records) {
    for (size_t seat = 0; seat < records.size() && seat < size_t(PlayerData::SEAT_COUNT); ++seat) {
        const PlayerRecord& record = records[seat];
        PlayerData::allPlayerName[seat] = record.name;
        PlayerData::allPlayerImg[seat] = record.head;
        PlayerData::allPlayerLv[seat] = record.level;
        PlayerData::allPlayerCount[seat] = record.played;
        PlayerData::allPlayerWinCount[seat] = record.won;
    }
}

void StandardTableMessages::storeAliveFlags(const std::vector<int>& flags) {
    for (size_t seat = 0; seat < flags.size(); ++seat) {
        if (seat >= size_t(PlayerData::SEAT_COUNT)) {
            engine::log("alive flags of %zu seats: only the first %d kept", flags.size(), PlayerData::SEAT_COUNT);
            break;
        }
        // The wire tells who is alive while the array tells who is dead, so the sense is inverted:
        // flags 1, 0, 1 mark only seat 1 as dead. Seats past the end of the list are left alone.
        PlayerData::allPlayerDie[seat] = (flags[seat] == 0);
    }
}

// Builds a fresh table on each call and returns it by value, so a caller can change its own copy
// without affecting another decoder. A new message needs its reader above and its tag here.
TableMessageDecoder StandardTableMessages::vocabulary(const std::string& name) {
    TableMessageDecoder d(name);
    // Connection, matching and rejoin
    d.set("<#OK#>", ok);
    d.set("<#GAME_OK#>", gameOk);
    d.set("<#NAME_OK#>", nameOk);
    d.set("<#R_CONNECT_OK#>", roomEntered);
    d.set("<#R_CONNECT_NO#>", roomRefused);
    d.set("<#MATCH_OK#>", matchOk);
    d.set("<#MATCH_NUM#>", matchNum);
    d.set("<#READY_OK#>", readyOk);
    d.set("<#GAME_BEGIN#>", gameBegin);
    d.set("<#CLOSE_ROOM#>", closeRoom);
    d.set("<#RE_CON_ROOM_ID#>", reconnectRoomId);
    d.set("<#READ_ALL_MESSAGE_2#>", readAllMessage2);
    d.set("<#READ_ALL_MESSAGE#>", readAllMessage);
    d.set("<#!#>", keepAlive);
    // Players and phases
    d.set("<#U_HEAD_LV_NAME#>", playerInfos);
    d.set("<#SELF_IDENTITY#>", selfIdentity);
    d.set("<#DAY_TIME#>", dayTime);
    d.set("<#CLOSE_EYES#>", stateOnly<stateCloseEyes>);
    d.set("<#ACTION_1#>", action1);
    d.set("<#ACTION_2#>", stateOnly<stateWitchAction>);
    d.set("<#SHERIFF_1#>", stateOnly<stateSheriffSignUp>);
    d.set("<#SHERIFF_2#>", stateOnly<stateSheriffSpeech>);
    d.set("<#VOTER_1#>", stateClearingActionFinish<stateSheriffVote>);
    d.set("<#SHERIFF_ELECTED#>", stateOnly<stateSheriffElected>);
    d.set("<#CHANGE_KNOW_MESSAGE#>", stateOnly<stateDeathNotice>);
    d.set("<#LAST_MESSAGE#>", stateOnly<stateLastWords>);
    d.set("<#HUNTER_SKILL#>", stateOnly<stateDeadSkill>);
    d.set("<#SHERIFF_ACTION#>", stateOnly<stateSheriffOrder>);
    d.set("<#VOTE#>", stateClearingActionFinish<stateExileVote>);
    d.set("<#VOTE_DIE#>", stateOnly<stateExileResult>);
    d.set("<#VOTE_LAST_MESSAGE#>", stateOnly<stateExileLastWords>);
    d.set("<#OPEN_EYES#>", stateOnly<stateOpenEyes>);
    d.set("<#ALL_SAY#>", stateOnly<stateDaySpeech>);
    d.set("<#GAME_FINISH#>", gameFinish);
    // Night
    d.set("<#WORF_TEAM#>", wolfTeam);
    d.set("<#PROP_CHECK#>", prophetCheck);
    d.set("<#WORF_KILL#>", wolfKill);
    d.set("<#WORF_FINISH#>", wolfFinish);
    d.set("<#GUARD_ONE#>", keepAlive);  // carries no fields towards the client
    d.set("<#WARLOCK_ALL#>", witchInfo);
    d.set("<#KILL_NIGHT#>", killNight);
    // Sheriff, speeches and votes
    d.set("<#SHERIFF_ALL#>", sheriffAll);
    d.set("<#SHERIFF_SEAT_ID#>", sheriffSeat);
    d.set("<#PK_UP#>", pkUp);
    d.set("<#CHANGE_SAY_SHERIFF#>", changeSpeaker);
    d.set("<#CHANGE_LAST_SPEAK#>", changeSpeaker);
    d.set("<#ALL_SELECT_STICK#>", allSelections);
    d.set("<#PIAO_XING#>", votePattern);
    // Deaths
    d.set("<#KILL_NOW#>", killNow);
    d.set("<#DIE_BY_SEAT#>", dieBySeat);
    d.set("<#BOOM_NOW#>", boomNow);
    d.set("<#HUNTER_SID#>", hunterSeat);
    // Diamonds and gifts
    d.set("<#CHANGE_MONEY#>", changeMoney);
    d.set("<#ZUANSHI_BUZU#>", notEnoughDiamonds);
    d.set("<#RENG_DJ#>", throwGift);
    d.set("<#CLEAN#>", wipeGifts);
    d.set("<#RECON_DJ#>", rebuildGifts);
    // Identity snatching
    d.set("<#IDENTITY_Q#>", snatchStage);
    d.set("<#SELECT_IDENTITY#>", snatchResult);
    d.set("<#SNATCH_IDENTITY#>", snatchRemainder);
    return d;
}

// The table is const once wrapped, so no tag can be rebound through the shared decoder.
std::shared_ptr<const MessageDecoder> StandardTableMessages::decoder(const std::string& name) {
    return std::make_shared<const TableMessageDecoder>(vocabulary(name));
}
