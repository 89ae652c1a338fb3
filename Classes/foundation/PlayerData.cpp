/*
 * Holds the login, lobby and table state in static fields, with helpers for the writes that need a
 * range check or a fixed order. Seat arrays are indexed from 0 to SEAT_COUNT - 1, and helpers that
 * take a seat as index check it through checkSeat or hand it to setSeatValue. Gifts are kept per
 * seat, as counted slots or as a list, while received ones queue up until takeReceivedGifts
 * empties the queue. resetAll returns the table state to a fresh start.
 */
#include "PlayerData.h"

#include "GameGiftInfoModel.h"
#include "GameGiftModel.h"
#include "engine/Log.h"

// ---- Login and lobby values ----
bool PlayerData::loginOK = false;
bool PlayerData::isCompleteNoviceGuide = false;
bool PlayerData::isAutoShowNotice = false;
std::string PlayerData::gameNoticeImageUrl;
bool PlayerData::isShowAlert = false;
int PlayerData::presentZuanShiNumber = 0;
bool PlayerData::isCheckUpdateCompletion = false;

// ---- Matching, identity snatching and entry into a table ----
int PlayerData::matchingNumber = 1;
bool PlayerData::isMatching = false;
bool PlayerData::playerReady[SEAT_COUNT] = {};
bool PlayerData::playerReadyFail = false;
bool PlayerData::isEnterSnatchIdStage = false;
SnatchResult PlayerData::snatchResult;
// One flag per identity card, true while the card is available; setSnatchRemainder checks the
// index before changing one.
bool PlayerData::snatchRemainder[SNATCH_CARD_COUNT] = {true, true, true};
bool PlayerData::isEnterGame = false;
int PlayerData::roomID = -1;
bool PlayerData::isReLoad = false;
bool PlayerData::isGotoGame = false;
bool PlayerData::isConnecting = false;

// ---- Own seat and course of the game ----
int PlayerData::selfSeatId = -1;
int PlayerData::selfIdentity = -1;
int PlayerData::gameState = -1;
int PlayerData::dayCount = 1;
int PlayerData::winID = 0;
// -1 means no seat here and in the other seat fields, because 0 is a valid seat index.
int PlayerData::sayId = -1;
int PlayerData::sheriffId = -1;
// Every seat needs its own entry: elements left out of an initializer list become 0, not 6.
int PlayerData::playerIdentity[SEAT_COUNT] = {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6};
bool PlayerData::allPlayerDie[SEAT_COUNT] = {};
std::string PlayerData::allPlayerName[SEAT_COUNT];
std::string PlayerData::allPlayerImg[SEAT_COUNT];
int PlayerData::allPlayerLv[SEAT_COUNT] = {};
int PlayerData::allPlayerCount[SEAT_COUNT] = {};
int PlayerData::allPlayerWinCount[SEAT_COUNT] = {};

// ---- Night, deaths and skills ----
int PlayerData::selectSeatId[SEAT_COUNT] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int PlayerData::allWorfSelect = -1;
int PlayerData::warlocksafeCount = 0;
int PlayerData::warlockkillCount = 0;
int PlayerData::guardBefore = -1;
int PlayerData::killID = -1;
int PlayerData::nowDie1 = -1;
int PlayerData::nowDie2 = -1;
int PlayerData::hunterID = -1;
int PlayerData::bulletCount = 1;
int PlayerData::sheriffAndHunter = 0;
bool PlayerData::isHunterKill = false;
int PlayerData::boomID = -1;

// ---- Bear rule set only ----
int PlayerData::worfkingSeatId = -1;
int PlayerData::whiteWorfKillSeatId = -1;
int PlayerData::knightSeatId = -1;
int PlayerData::knightEnemySeatId = -1;
bool PlayerData::isKnightDeadOfDuel = false;
bool PlayerData::isKnightPk = true;
bool PlayerData::isBearRoar = false;

// ---- Votes and the sheriff election ----
int PlayerData::allPlayerSelect[SEAT_COUNT] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int PlayerData::sheriffUp[SEAT_COUNT] = {};
bool PlayerData::tiredUp[SEAT_COUNT] = {};
std::map<int, std::vector<int>> PlayerData::ticketModelMap;
std::map<int, int> PlayerData::ticketSheriffMap;

// ---- Gifts ----
int PlayerData::playerGoodGiftTypeArray[SEAT_COUNT][GIFT_SLOT_COUNT] = {};
int PlayerData::playerGoodGiftNumber[SEAT_COUNT][GIFT_SLOT_COUNT] = {};
engine::Vector<GameGiftModel*> PlayerData::playerBadGiftArray[SEAT_COUNT];
engine::Vector<GameGiftInfoModel*> PlayerData::receivedGiftContainer;

// ---- Event flags ----
bool PlayerData::isActionFinish = false;
bool PlayerData::isWorfKillFinish = false;
bool PlayerData::isWitchInfo = false;
bool PlayerData::isUpdateIdentity = false;
bool PlayerData::isUpdateSelect = false;
bool PlayerData::isUpdateSheriff = false;
bool PlayerData::isSheriffUp = false;
bool PlayerData::isTiredUp = false;
bool PlayerData::isPK = false;
bool PlayerData::isChangeSay = false;
bool PlayerData::isDieUpdate = false;
bool PlayerData::isPlayBoom = false;
bool PlayerData::isRefreshAllGiftList = false;
bool PlayerData::isUpdateAddTime = false;

std::mutex PlayerData::_UIMessageQueueMutex;

// forgetKnownWolves relies on this test, so a further wolf identity has to be added here to be
// hidden there too.
bool PlayerData::isWolfSide(int identity) {
    return identity == IDENTITY_WOLF || identity == IDENTITY_WHITE_WOLF_KING;
}

// An identity without a case gives an empty string, so a caller has to expect a result that names
// no picture.
std::string PlayerData::identitySignPicture(int identity) {
    switch (identity) {
        case IDENTITY_WOLF: return "commonImage/mgs_IDSign_killing.png";
        case IDENTITY_VILLAGER: return "commonImage/mgs_IDSign_min.png";
        case IDENTITY_HUNTER: return "commonImage/mgs_IDSign_hunter.png";
        case IDENTITY_PROPHET: return "commonImage/mgs_IDSign_prophet.png";
        case IDENTITY_WITCH: return "commonImage/mgs_IDSign_witch.png";
        case IDENTITY_GUARD: return "commonImage/mgs_IDSign_guard.png";
        case IDENTITY_HIDDEN: return "commonImage/mgs_IDSign_defined.png";
        case IDENTITY_GOOD: return "commonImage/mgs_IDSign_hao.png";
        case IDENTITY_BEAR: return "commonImage/mgs_IDSign_bear.png";
        case IDENTITY_KNIGHT: return "commonImage/mgs_IDSign_knight.png";
        case IDENTITY_WHITE_WOLF_KING: return "commonImage/mgs_IDSign_worfKing.png";
        default: return "";
    }
}

// Of the login and lobby group only loginOK is cleared; the novice guide, notice, alert and update
// check values survive. A new table field has to be added here as well, or it carries over from
// one game to the next.
void PlayerData::resetAll() {
    loginOK = false;

    matchingNumber = 1;
    isMatching = false;
    playerReadyFail = false;
    isEnterSnatchIdStage = false;
    // Assigning a fresh object resets all the fields of the result at once.
    snatchResult = SnatchResult();
    for (bool& card : snatchRemainder) card = true;
    isEnterGame = false;
    roomID = -1;
    isReLoad = false;
    isGotoGame = false;
    isConnecting = false;

    selfSeatId = -1;
    selfIdentity = -1;
    // Becomes 0, which differs from the -1 it holds at program start.
    gameState = 0;
    dayCount = 1;
    winID = 0;
    sayId = -1;
    sheriffId = -1;

    allWorfSelect = -1;
    warlocksafeCount = 0;
    warlockkillCount = 0;
    guardBefore = -1;
    killID = -1;
    nowDie1 = -1;
    nowDie2 = -1;
    hunterID = -1;
    bulletCount = 1;
    sheriffAndHunter = 0;
    isHunterKill = false;
    boomID = -1;

    worfkingSeatId = -1;
    whiteWorfKillSeatId = -1;
    knightSeatId = -1;
    knightEnemySeatId = -1;
    isKnightDeadOfDuel = false;
    isKnightPk = true;
    isBearRoar = false;

    // One pass covers the arrays indexed by seat, so no seat keeps a name, vote or gift of an
    // earlier player.
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        playerReady[seat] = false;
        playerIdentity[seat] = IDENTITY_HIDDEN;
        allPlayerDie[seat] = false;
        allPlayerName[seat].clear();
        allPlayerImg[seat].clear();
        allPlayerLv[seat] = 0;
        allPlayerCount[seat] = 0;
        allPlayerWinCount[seat] = 0;
        selectSeatId[seat] = -1;
        allPlayerSelect[seat] = -1;
        sheriffUp[seat] = 0;
        tiredUp[seat] = false;
        for (int slot = 0; slot < GIFT_SLOT_COUNT; ++slot) {
            playerGoodGiftTypeArray[seat][slot] = 0;
            playerGoodGiftNumber[seat][slot] = 0;
        }
        playerBadGiftArray[seat].clear();
    }
    receivedGiftContainer.clear();
    ticketModelMap.clear();
    ticketSheriffMap.clear();

    isActionFinish = false;
    isWorfKillFinish = false;
    isWitchInfo = false;
    isUpdateIdentity = false;
    isUpdateSelect = false;
    isUpdateSheriff = false;
    isSheriffUp = false;
    isTiredUp = false;
    isPK = false;
    isChangeSay = false;
    isDieUpdate = false;
    isPlayBoom = false;
    isRefreshAllGiftList = false;
}

// Sets the login flag and nothing else; isEnterGame and roomID stay as they are.
void PlayerData::EnterGame() {
    loginOK = true;
}

bool PlayerData::stringContrast(std::string a, std::string b) {
    return a == b;
}

void PlayerData::delBullet(const std::string& /*text*/, int /*n*/) {
    std::lock_guard<std::mutex> lock(_UIMessageQueueMutex);
}

// Guard to call before indexing a seat array. A bad seat is logged and reported as false, so a
// wrong number costs one update instead of a write outside the array.
bool PlayerData::checkSeat(int seat, const char* what) {
    if (isSeat(seat)) return true;
    // The fallback text matters because passing a null pointer for %s is undefined.
    engine::log("PlayerData: seat %d outside the table ignored (%s)", seat, what ? what : "?");
    return false;
}

bool PlayerData::setSnatchRemainder(int card, bool available) {
    if (!isSnatchCard(card)) {
        engine::log("PlayerData: identity card %d outside 0..2 ignored (snatchRemainder)", card);
        return false;
    }
    snatchRemainder[card] = available;
    return true;
}

// The array is indexed by the wolf that picks, and the value is the seat it picked; swapping the
// arguments would record the pick for the wrong player.
bool PlayerData::setWolfPick(int wolfSeat, int pickedSeat) {
    return setSeatValue(selectSeatId, wolfSeat, pickedSeat, "selectSeatId");
}

// Fills the two death fields in order of arrival: seats 3 and then 7 give nowDie1 = 3 and nowDie2
// = 7. A further call replaces nowDie2, and the same seat announced twice takes both fields.
// nowDie1 has to be -1 again before a new round of deaths, as resetAll leaves it.
void PlayerData::announceDeath(int seat) {
    if (nowDie1 == -1) {
        nowDie1 = seat;
    } else {
        nowDie2 = seat;
    }
}

void PlayerData::forgetKnownWolves() {
    // Iterates by reference so that the array itself changes. Identities that are not on the wolf
    // side stay known.
    for (int& identity : playerIdentity) {
        if (isWolfSide(identity)) identity = IDENTITY_HIDDEN;
    }
}

// Replaces the candidate list but remembers who left it. With 1 at seats 2 and 5 and a new list of
// 5 and 8, seat 2 ends at -2 while 5 and 8 hold 1. Seats that never stood keep 0, and an empty
// list turns each 1 into -2.
void PlayerData::applySheriffCandidates(const std::vector<int>& candidates) {
    // Has to run before the new list is applied; afterwards it would mark the new candidates as
    // gone too.
    for (int& entry : sheriffUp) {
        if (entry == 1) entry = -2;
    }
    for (int seat : candidates) setSeatValue(sheriffUp, seat, 1, "sheriffUp");
}

// Overwrites the slot with the given type and count, whereas countGoodGift adds one. Both indexes
// are checked before either array is touched, so type and count change together or not at all.
bool PlayerData::setGoodGiftSlot(int seat, int slot, int giftType, int count) {
    if (!checkSeat(seat, "playerGoodGiftTypeArray")) return false;
    if (!isGiftSlot(slot)) {
        engine::log("PlayerData: gift slot %d outside 0..4 ignored (seat %d)", slot, seat);
        return false;
    }
    playerGoodGiftTypeArray[seat][slot] = giftType;
    playerGoodGiftNumber[seat][slot] = count;
    return true;
}

// Returns the first slot that is free (type 0) or already holds the type, and -1 if neither
// exists. With types 3, 7, 0, 0, 0 a gift of type 7 gets slot 1 and type 9 gets slot 2. Slots must
// fill from the front without gaps: a free slot ahead of a type's own slot would be chosen first
// and split its count.
int PlayerData::findGoodGiftSlot(const int (&slotTypes)[GIFT_SLOT_COUNT], int giftType) {
    for (int slot = 0; slot < GIFT_SLOT_COUNT; ++slot) {
        if (slotTypes[slot] == 0 || slotTypes[slot] == giftType) return slot;
    }
    return -1;
}

// Returns the slot that changed, not the new count. -1 covers both a bad seat and a seat whose
// slots are all taken by other types; in the second case the gift is not counted.
int PlayerData::countGoodGift(int seat, int giftType) {
    if (!checkSeat(seat, "playerGoodGiftNumber")) return -1;
    int slot = findGoodGiftSlot(playerGoodGiftTypeArray[seat], giftType);
    if (slot < 0) return -1;
    // Claims the slot if it was free and changes nothing if it already held this type.
    playerGoodGiftTypeArray[seat][slot] = giftType;
    // Correct for a newly claimed slot because clearSeatGifts and resetAll zero the count along
    // with the type.
    playerGoodGiftNumber[seat][slot] += 1;
    return slot;
}

bool PlayerData::addBadGift(int seat, GameGiftModel* gift) {
    // The null test comes first, so a missing gift is refused without a log line about the seat.
    if (!gift || !checkSeat(seat, "playerBadGiftArray")) return false;
    playerBadGiftArray[seat].pushBack(gift);
    return true;
}

// Empties both kinds of gift for one seat. Zeroing the types is what makes the slots free again
// for findGoodGiftSlot.
bool PlayerData::clearSeatGifts(int seat) {
    if (!checkSeat(seat, "playerBadGiftArray")) return false;
    playerBadGiftArray[seat].clear();
    for (int slot = 0; slot < GIFT_SLOT_COUNT; ++slot) {
        playerGoodGiftTypeArray[seat][slot] = 0;
        playerGoodGiftNumber[seat][slot] = 0;
    }
    return true;
}

bool PlayerData::pushReceivedGift(GameGiftInfoModel* gift) {
    // Checking the receiver's seat on entry means that code taking gifts from the queue gets seats
    // that were in range when queued. The null test must precede the call on gift.
    if (!gift || !checkSeat(gift->getReceiverSeatId(), "receivedGiftContainer")) return false;
    receivedGiftContainer.pushBack(gift);
    return true;
}

// Hands over the whole queue, so each queued gift is delivered once. Gifts pushed while the caller
// works through the result land in the emptied queue and wait for the next call.
engine::Vector<GameGiftInfoModel*> PlayerData::takeReceivedGifts() {
    engine::Vector<GameGiftInfoModel*> taken(std::move(receivedGiftContainer));
    // A move alone does not generally promise an empty source, so the queue is cleared explicitly.
    receivedGiftContainer.clear();
    return taken;
}
