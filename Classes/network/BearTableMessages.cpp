/*
 * Turns the messages of a Bear-rules table into changes of PlayerData. vocabulary() takes the
 * standard tags and sets the handlers below over or beside them. A handler first reads the fields
 * its message carries, in wire order, and leaves an apply step that stores them later. The white
 * wolf king's seat, stored by the snapshot or by the identity message, is what later wolf lists
 * and prophet checks are compared with, so those steps must run in arrival order.
 */
#include "BearTableMessages.h"

#include <utility>
#include <vector>

#include "PlayerData.h"
#include "engine/Log.h"

using namespace GameStates;

namespace {

using Standard = StandardTableMessages;
using Bear = BearTableMessages;

// A seat of the wolf list: the white wolf king shows as such, every other
// wolf as a werewolf.
void markWolf(int seat, int wolfKingSeat, const char* what) {
    // With the king on seat 4, a list of 2 and 4 marks seat 2 as a wolf and seat 4 as the white
    // wolf king.
    const int identity = Bear::isWolfKingSeat(seat, wolfKingSeat) ? int(PlayerData::IDENTITY_WHITE_WOLF_KING)
                                                                   : int(PlayerData::IDENTITY_WOLF);
    PlayerData::setSeatValue(PlayerData::playerIdentity, seat, identity, what);
}

// ---- Tags decoded differently from the standard table ----

// The rejoin snapshot. The white wolf king's seat comes first, and the own
// identity after the knight's flag; the wolf list follows for either wolf.
// Every value is stored before any of its flags is raised, the wolf list
// included.
void readAllMessage(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    // The reads follow the order of the fields on the wire. Moving or skipping one shifts the
    // meaning of every value after it.
    const int wolfKing = in.readInt();
    auto players = Standard::readPlayerRecords(in);
    const int state = in.readInt();
    const int seat = in.readInt();
    const int sheriff = in.readInt();
    const bool knightMayDuel = in.readBool();
    // The identity has to be translated while decoding, not in the apply step, because it decides
    // below whether a wolf list is read. Number 0 on seat 5 becomes the white wolf king if
    // wolfKing is 5, otherwise a plain wolf.
    const int identity = Bear::transformGameIdentity(in.readInt(), Bear::isWolfKingSeat(seat, wolfKing));
    const int wolvesVictim = in.readInt();
    auto alive = Standard::readIntList(in);
    std::vector<int> wolves;
    // Only a wolf's snapshot carries this list. Reading it for another role would take the bytes
    // of the finished flag for a list.
    if (PlayerData::isWolfSide(identity)) wolves = Standard::readIntList(in);
    const bool finished = in.readBool();
    // The step runs after this function has returned, so it owns all its values, and the lists are
    // moved in rather than copied.
    out.apply = [wolfKing, players = std::move(players), state, seat, sheriff, knightMayDuel, identity, wolvesVictim,
                 alive = std::move(alive), wolves = std::move(wolves), finished] {
        Standard::storeSeat(PlayerData::worfkingSeatId, wolfKing, "READ_ALL_MESSAGE white wolf king");
        Standard::storePlayerRecords(players);
        PlayerData::gameState = state;
        // When the seat is refused, the values of the whole table are still stored, but the own
        // seat, the own identity and the wolf marks stay as they were.
        const bool seated = Standard::isOwnSeat(seat, "READ_ALL_MESSAGE");
        if (seated) PlayerData::selfSeatId = seat;
        Standard::storeSeat(PlayerData::sheriffId, sheriff, "READ_ALL_MESSAGE sheriff");
        PlayerData::isKnightPk = knightMayDuel;
        if (seated) PlayerData::selfIdentity = identity;
        Standard::storeSeat(PlayerData::allWorfSelect, wolvesVictim, "READ_ALL_MESSAGE victim");
        Standard::storeAliveFlags(alive);
        if (seated && PlayerData::isWolfSide(identity)) {
            // Forgetting comes before marking; the other way round, the wolves just listed would
            // be forgotten again.
            PlayerData::forgetKnownWolves();
            for (int wolf : wolves) markWolf(wolf, wolfKing, "READ_ALL_MESSAGE wolf");
        }
        Standard::raiseSnapshotFlags(finished);
    };
}

// Own seat, role number and the white wolf king's seat.
void selfIdentity(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int seat = in.readInt();
    const int number = in.readInt();
    const int wolfKing = in.readInt();
    out.apply = [seat, number, wolfKing] {
        // Stricter than the snapshot: a refused seat drops the whole message, so the king's seat
        // and the game state stay unchanged too.
        if (!Standard::isOwnSeat(seat, "SELF_IDENTITY")) return;
        PlayerData::selfSeatId = seat;
        Standard::storeSeat(PlayerData::worfkingSeatId, wolfKing, "SELF_IDENTITY white wolf king");
        // Uses the king's seat from this same message. Number 0 on seat 3 gives the white wolf
        // king if wolfKing is 3, and a wolf if it is 7.
        PlayerData::selfIdentity = Bear::transformGameIdentity(number, Bear::isWolfKingSeat(seat, wolfKing));
        engine::log("拿到服务器发来的身份 %d", number);
        // The state changes last, when the identity to be shown is already in place.
        PlayerData::gameState = stateShowIdentity;
    };
}

// The witch acts; her "done" from an earlier phase no longer holds.
void action2(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] {
        PlayerData::isActionFinish = false;
        PlayerData::gameState = stateWitchAction;
    };
}

void wolfTeam(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    auto wolves = Standard::readIntList(in);
    out.apply = [wolves = std::move(wolves)] {
        // The king's seat is read when the step runs, not while decoding. An identity message
        // received just before may still be waiting in the queue at decoding time, and its seat
        // would be missed.
        for (int wolf : wolves) markWolf(wolf, PlayerData::worfkingSeatId, "WORF_TEAM");
        PlayerData::isUpdateIdentity = true;
    };
}

// The observer is told the role number as the server sent it; the seat gets
// the client's code.
void prophetCheck(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int seat = in.readInt();
    const int number = in.readInt();
    out.apply = [seat, number] {
        // Also looked up at run time, for the same reason as in wolfTeam. For number 7 the seat is
        // stored as IDENTITY_GOOD while the observer gets 7; an unknown number is stored as -1.
        const int identity = Bear::transformGameIdentity(number, Bear::isWolfKingSeat(seat, PlayerData::worfkingSeatId));
        Standard::storeProphetCheck(seat, identity);
        Standard::postProphetCheck(number);
    };
}

// Whose death skill comes next was told by "<#KILL_NIGHT#>".
void hunterSkill(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] {
        // Kind 1 leads to the hunter's shot and kind 2 to the death skill. With any other kind,
        // such as 0, the game state is left alone.
        if (PlayerData::killID == 1) {
            PlayerData::gameState = stateHunterShot;
        } else if (PlayerData::killID == 2) {
            PlayerData::gameState = stateDeadSkill;
        } else {
            engine::log("HUNTER_SKILL: no death skill pending (kill kind %d), state kept", PlayerData::killID);
        }
    };
}

// ---- Tags of the Bear rules only ----

void bearRoared(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const bool roared = in.readBool();
    // Keeps only the answer. The move to stateBearRoar comes with a tag of its own,
    // "<#GAMESTATE_BEAR_AOWU#>".
    out.apply = [roared] { PlayerData::isBearRoar = roared; };
}

void whiteWolfKingKill(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] {
        PlayerData::isActionFinish = false;
        PlayerData::gameState = stateWhiteWolfKingKill;
    };
}

void whiteWolfKingVictim(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int seat = in.readInt();
    out.apply = [seat] { Standard::storeSeat(PlayerData::whiteWorfKillSeatId, seat, "WHITE_KILL_ID"); };
}

void knightDuel(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int knight = in.readInt();
    const int enemy = in.readInt();
    const bool knightDied = in.readBool();
    out.apply = [knight, enemy, knightDied] {
        // Both seats and the outcome are stored before the state changes, so whoever reacts to
        // stateKnightDuel finds the whole duel.
        Standard::storeSeat(PlayerData::knightSeatId, knight, "FIGHT knight");
        Standard::storeSeat(PlayerData::knightEnemySeatId, enemy, "FIGHT opponent");
        PlayerData::isKnightDeadOfDuel = knightDied;
        PlayerData::gameState = stateKnightDuel;
    };
}

}  // namespace

int BearTableMessages::transformGameIdentity(int serverIdentity, bool isWolfKingSeat) {
    // Only number 0 looks at the flag: number 1 on the king's seat is still a villager.
    switch (serverIdentity) {
        case 0: return isWolfKingSeat ? PlayerData::IDENTITY_WHITE_WOLF_KING : PlayerData::IDENTITY_WOLF;
        case 1: return PlayerData::IDENTITY_VILLAGER;
        case 2: return PlayerData::IDENTITY_HUNTER;
        case 3: return PlayerData::IDENTITY_BEAR;
        case 4: return PlayerData::IDENTITY_WITCH;
        case 5: return PlayerData::IDENTITY_KNIGHT;
        case 6: return PlayerData::IDENTITY_HIDDEN;
        case 7: return PlayerData::IDENTITY_GOOD;
        default: return -1;
    }
}

bool BearTableMessages::isWolfKingSeat(int seat, int wolfKingSeat) {
    // Without the isSeat test, an unknown seat of -1 would equal a missing king's -1, and number 0
    // would turn into a white wolf king in a game that has none.
    return PlayerData::isSeat(seat) && seat == wolfKingSeat;
}

TableMessageDecoder BearTableMessages::vocabulary(const std::string& name) {
    // The standard tags must be there first, so that the first six set() calls replace inherited
    // handlers instead of being replaced by them.
    TableMessageDecoder d = Standard::vocabulary(name);
    d.set("<#READ_ALL_MESSAGE#>", readAllMessage);
    d.set("<#SELF_IDENTITY#>", selfIdentity);
    d.set("<#ACTION_2#>", action2);
    d.set("<#WORF_TEAM#>", wolfTeam);
    d.set("<#PROP_CHECK#>", prophetCheck);
    d.set("<#HUNTER_SKILL#>", hunterSkill);

    d.set("<#BEAR_IS_AOWU#>", bearRoared);
    d.set("<#GAMESTATE_BEAR_AOWU#>", Standard::stateOnly<stateBearRoar>);
    d.set("<#GAMESTATE_WHITEWORF_KILL#>", whiteWolfKingKill);
    d.set("<#WHITE_KILL_ID#>", whiteWolfKingVictim);
    d.set("<#GAMESTATE_WHITEWORF_KILL_2#>", Standard::stateOnly<stateWhiteWolfKingSettle>);
    d.set("<#FIGHT#>", knightDuel);
    return d;
}

std::shared_ptr<const MessageDecoder> BearTableMessages::decoder(const std::string& name) {
    // Each call builds a new table. To share one between connections, pass the returned pointer
    // on.
    return std::make_shared<const TableMessageDecoder>(vocabulary(name));
}

std::shared_ptr<const MessageDecoder> BearTableMessages::decoderWithoutShop(const std::string& name) {
    TableMessageDecoder d = vocabulary(name);
    // The tags are taken out of a copy of its own, so tables handed out by decoder() keep them.
    for (const char* tag : {"<#MATCH_NUM#>", "<#RENG_DJ#>", "<#CLEAN#>", "<#RECON_DJ#>", "<#ZUANSHI_BUZU#>",
                            "<#IDENTITY_Q#>", "<#SELECT_IDENTITY#>", "<#SNATCH_IDENTITY#>"}) {
        d.remove(tag);
    }
    return std::make_shared<const TableMessageDecoder>(std::move(d));
}
