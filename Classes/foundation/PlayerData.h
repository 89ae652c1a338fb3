#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/Vector.h"

class GameGiftModel;
class GameGiftInfoModel;

// Outcome of the player's own identity-snatch attempt. `received` works as an
// event flag: the receive side sets it, the snatch scene clears it once read.
struct SnatchResult {
    bool received = false;
    int cardIndex = -1;  // 0 wolf, 1 villager, 2 god; -1 before any answer
    bool success = false;
};

// The state of the player's stay at a table, from matchmaking to the end of a
// game, plus a few login and lobby values. Static fields only; never
// instantiated. Touched on the main thread only: receive threads hand whole
// decoded messages over through the scheduler's run-on-main-thread queue.
//
// Seat-indexed arrays may be read directly. Writes of a seat, card or gift slot
// that comes from outside (a server message) go through the checked setters
// below, which ignore and log an index outside the table instead of writing
// past an array.
//
// Who writes what, per group below: "decoders" are the table and lobby
// message decoders (StandardTableMessages, BearTableMessages, LobbyMessages),
// whose apply step runs on the main thread; "tables" the table scenes and
// their services; "views" the lobby, social and store views. Everyone else
// only reads.
class PlayerData {
public:
    static constexpr int SEAT_COUNT = 12;
    static constexpr int GIFT_SLOT_COUNT = 5;
    static constexpr int SNATCH_CARD_COUNT = 3;

    // Identity codes of `selfIdentity` and `playerIdentity`. 8 and 9 do not occur.
    enum Identity : int {
        IDENTITY_WOLF = 0,
        IDENTITY_VILLAGER = 1,
        IDENTITY_HUNTER = 2,
        IDENTITY_PROPHET = 3,
        IDENTITY_WITCH = 4,
        IDENTITY_GUARD = 5,
        IDENTITY_HIDDEN = 6,  // not revealed to this player (default of every seat)
        IDENTITY_GOOD = 7,    // known to be good, identity not told
        IDENTITY_BEAR = 10,
        IDENTITY_KNIGHT = 11,
        IDENTITY_WHITE_WOLF_KING = 12,
    };

    // The wolf side is the werewolf and the white wolf king: every "is this a
    // wolf" test of the system goes through here.
    static bool isWolfSide(int identity);
    // Seat sign picture shown on a seat head for an identity code; empty for a
    // code that does not occur.
    static std::string identitySignPicture(int identity);

    static bool isSeat(int seat) { return seat >= 0 && seat < SEAT_COUNT; }
    static bool isGiftSlot(int slot) { return slot >= 0 && slot < GIFT_SLOT_COUNT; }
    static bool isSnatchCard(int card) { return card >= 0 && card < SNATCH_CARD_COUNT; }

    // ---- Login and lobby values ----
    // Decoders (the lobby's login answers and notices); the login scene sets
    // loginOK and the notice and alert switches it has shown.
    static bool loginOK;
    static bool isCompleteNoviceGuide;     // kept by resetAll
    static bool isAutoShowNotice;          // kept by resetAll
    static std::string gameNoticeImageUrl; // kept by resetAll
    static bool isShowAlert;               // kept by resetAll
    static int presentZuanShiNumber;       // kept by resetAll
    static bool isCheckUpdateCompletion;   // kept by resetAll

    // ---- Matching, identity snatching and entry into a table ----
    // Decoders (the table connection's matching and snatch answers, the
    // rejoin snapshot); the table connection sets isConnecting; a table
    // clears isReLoad once it has applied the rejoin.
    static int matchingNumber;
    static bool isMatching;
    static bool playerReady[SEAT_COUNT];
    static bool playerReadyFail;
    static bool isEnterSnatchIdStage;
    static SnatchResult snatchResult;
    static bool snatchRemainder[SNATCH_CARD_COUNT];
    static bool isEnterGame;
    static int roomID;
    static bool isReLoad;
    static bool isGotoGame;
    static bool isConnecting;

    // ---- Own seat and course of the game ----
    // Decoders. Tables clear the speaker (sayId) on the entries of states
    // without one.
    static int selfSeatId;
    static int selfIdentity;
    static int gameState;  // -1 at load, 0 after resetAll; 999 = game over
    static int dayCount;
    static int winID;      // 1 the good side won, 0 the wolves
    static int sayId;
    static int sheriffId;
    static int playerIdentity[SEAT_COUNT];
    static bool allPlayerDie[SEAT_COUNT];
    static std::string allPlayerName[SEAT_COUNT];
    static std::string allPlayerImg[SEAT_COUNT];  // URL, "nopic" or a built-in picture name
    static int allPlayerLv[SEAT_COUNT];
    static int allPlayerCount[SEAT_COUNT];
    static int allPlayerWinCount[SEAT_COUNT];

    // ---- Night, deaths and skills ----
    // Decoders for what the server tells; tables keep their own bookkeeping
    // here: guardBefore, nowDie1/2, bulletCount, sheriffAndHunter and
    // isHunterKill as the player acts and the notices show.
    static int selectSeatId[SEAT_COUNT];  // [wolf's seat] = picked seat
    static int allWorfSelect;
    static int warlocksafeCount;
    static int warlockkillCount;
    static int guardBefore;
    static int killID;  // 1 hunter's shot, 2 sheriff's badge hand-over
    static int nowDie1;
    static int nowDie2;
    static int hunterID;
    static int bulletCount;
    static int sheriffAndHunter;
    static bool isHunterKill;
    static int boomID;

    // ---- Bear rule set only ----
    // Decoders of the Bear tables (BearTableMessages); tables read.
    static int worfkingSeatId;
    static int whiteWorfKillSeatId;
    static int knightSeatId;
    static int knightEnemySeatId;
    static bool isKnightDeadOfDuel;
    static bool isKnightPk;
    static bool isBearRoar;

    // ---- Votes and the sheriff election ----
    // Decoders; tables and the vote boards read (the tallies reset the votes
    // they have shown).
    static int allPlayerSelect[SEAT_COUNT];  // [voter] = voted seat, -1 abstained
    static int sheriffUp[SEAT_COUNT];        // 1 standing, -2 withdrew, 0 never stood
    static bool tiredUp[SEAT_COUNT];
    static std::map<int, std::vector<int>> ticketModelMap;  // day -> vote pattern
    static std::map<int, int> ticketSheriffMap;             // day -> last integer

    // ---- Gifts ----
    // Decoders fill the per-seat lists and queue thrown gifts; a table's
    // TableGiftDispatch takes the queue whole; the seat gift displays
    // (GameGiftShowLayer) count the good gifts they show in.
    static int playerGoodGiftTypeArray[SEAT_COUNT][GIFT_SLOT_COUNT];  // 0 = empty slot
    static int playerGoodGiftNumber[SEAT_COUNT][GIFT_SLOT_COUNT];
    static engine::Vector<GameGiftModel*> playerBadGiftArray[SEAT_COUNT];
    static engine::Vector<GameGiftInfoModel*> receivedGiftContainer;  // arrival order

    // ---- Event flags (raised after the values they announce are stored) ----
    // Raised by decoders, cleared by the table that handles them in its
    // poll (each flag by one handler, in the poll's order).
    static bool isActionFinish;
    static bool isWorfKillFinish;
    static bool isWitchInfo;  // the witch's potions and the wolves' victim arrived
    static bool isUpdateIdentity;
    static bool isUpdateSelect;
    static bool isUpdateSheriff;
    static bool isSheriffUp;
    static bool isTiredUp;
    static bool isPK;
    static bool isChangeSay;
    static bool isDieUpdate;
    static bool isPlayBoom;
    static bool isRefreshAllGiftList;
    static bool isUpdateAddTime;  // kept by resetAll

    static std::mutex _UIMessageQueueMutex;

    // ---- Operations ----

    // Every table field back to its start value; the gift vectors and vote maps
    // are emptied, releasing their records. Keeps the login/lobby values above
    // marked "kept" and isUpdateAddTime.
    static void resetAll();
    static void EnterGame();
    static bool stringContrast(std::string a, std::string b);
    static void delBullet(const std::string& text, int n);

    // Checked write of one entry of a seat array (playerReady, playerIdentity,
    // allPlayerDie, allPlayerName, allPlayerImg, allPlayerLv, allPlayerCount,
    // allPlayerWinCount, selectSeatId, allPlayerSelect, sheriffUp, tiredUp).
    // A seat outside 0..11 is logged with `what` and ignored; returns whether
    // the value was stored.
    template <class T, class V>
    static bool setSeatValue(T (&field)[SEAT_COUNT], int seat, V&& value, const char* what) {
        if (!checkSeat(seat, what)) return false;
        field[seat] = std::forward<V>(value);
        return true;
    }

    // Checked write of one identity card's availability (0 wolf, 1 villager, 2 god).
    static bool setSnatchRemainder(int card, bool available);

    // One wolf's night pick; a wolf seat outside the table changes nothing.
    static bool setWolfPick(int wolfSeat, int pickedSeat);
    // A death of the current announcement: into nowDie1 while that is -1,
    // else into nowDie2 (a third overwrites the second).
    static void announceDeath(int seat);
    // A full list of current sheriff candidates: every standing candidate first
    // becomes -2 (withdrew), then the listed seats become 1. Seats outside the
    // table are logged and skipped.
    static void applySheriffCandidates(const std::vector<int>& candidates);
    // A snapshot's wolf list is the whole pack: the wolves known before it
    // are hidden again before its seats are marked.
    static void forgetKnownWolves();

    // Gift state of one seat. A seat outside 0..11 or slot outside 0..4 is
    // logged and ignored.
    static bool setGoodGiftSlot(int seat, int slot, int giftType, int count);
    // Counts one good gift by the five-slot rule; returns the slot it went
    // into, or -1 when all five slots hold other types (or the seat is bad).
    static int countGoodGift(int seat, int giftType);
    static bool addBadGift(int seat, GameGiftModel* gift);
    // Empties a seat's bad gifts and sets its five slots to type 0, count 0
    // (first step of rebuilding a seat after a rejoin).
    static bool clearSeatGifts(int seat);

    // The slot rule shared by the table state and the per-seat gift display:
    // the first slot, from 0 to 4, that is empty or already holds the type;
    // -1 when all five hold other types.
    static int findGoodGiftSlot(const int (&slotTypes)[GIFT_SLOT_COUNT], int giftType);

    // Appends a thrown gift; one whose receiver seat is outside the table is
    // logged and dropped, since the scenes index the seat displays with it.
    static bool pushReceivedGift(GameGiftInfoModel* gift);
    // Moves every waiting thrown gift out in one step, leaving the container
    // empty: each gift is handed out exactly once.
    static engine::Vector<GameGiftInfoModel*> takeReceivedGifts();

private:
    static bool checkSeat(int seat, const char* what);
};
