/*
 * Fills the end-of-game report and shares a screenshot of it. The rule type picks the designer
 * file and its role signs; on appearing, reportSlots maps seats to numbered slots, fillReport
 * writes each player's data into the nodes of that slot, and fillResults sets the outcome of the
 * sides and of the local player. The player data is read at that moment, so the identities, deaths
 * and winner must be in place before the layer appears. Visibility follows the game state, and the
 * back button hands control to a callback.
 */
#include "GameOverLayer.h"

#include <cstdio>
#include <new>

#include "engine/Engine.h"
#include "GameStates.h"
#include "KZImageView.h"
#include "KZUMShareKitManager.h"
#include "LocalStateData.h"
#include "PhaseHeads.h"
#include "PhaseLayerFrame.h"
#include "PlayerData.h"
#include "ShareInvitation.h"
#include "TableRules.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/textures/ScreenCapture.h"

using namespace engine;

namespace {
const char* const kSuccess = "GameOverLayer/gol_signResult_success.png";
const char* const kFail = "GameOverLayer/gol_signResult_fail.png";

std::string numbered(const char* format, int n) {
    // The format must hold exactly one %d; a result longer than 95 characters is cut to fit.
    char name[96];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

bool isTwelveSeats(int rulesType) {
    return rulesType == LocalStateData::RULES_STANDARD_12 || rulesType == LocalStateData::RULES_BEAR_12;
}
bool isSixSeats(int rulesType) {
    return rulesType == LocalStateData::RULES_STANDARD_6 || rulesType == LocalStateData::RULES_BEAR_6;
}

// A role of some rule set. A player without one (the own identity never
// arrived) has no side, so the report calls it no victory, as the table does.
bool hasSide(int identity) {
    return (identity >= PlayerData::IDENTITY_WOLF && identity <= PlayerData::IDENTITY_GUARD) ||
           (identity >= PlayerData::IDENTITY_BEAR && identity <= PlayerData::IDENTITY_WHITE_WOLF_KING);
}

// A group of report slots handed out in seat order.
struct SlotGroup {
    // The first slot is 1-based and the group is contiguous: {9, 4} covers slots 9 to 12.
    int first;
    int count;
};

// The fixed slot of a role (0: none) and the group of a role (count 0: none).
struct SlotRule {
    // At most one of the two is set for a role. Report slots start at 1, which leaves 0 free to
    // mean none.
    int fixed = 0;
    SlotGroup group{0, 0};
};

// Mirrors the layout of the designer files. Twelve seats: single roles in 1 to 4, villagers in 5
// to 8, the wolf side in 9 to 12. Six seats: single roles in 1 and 2, villagers in 3 and 4, the
// wolf side in 5 and 6. A change here has to match the numbered nodes and the signs set in
// loadSubview.
SlotRule slotRuleOf(int rulesType, int identity) {
    const bool twelve = isTwelveSeats(rulesType);
    SlotRule rule;
    switch (identity) {
        case PlayerData::IDENTITY_PROPHET:
        case PlayerData::IDENTITY_BEAR: rule.fixed = 1; break;
        case PlayerData::IDENTITY_WITCH: rule.fixed = 2; break;
        case PlayerData::IDENTITY_HUNTER: rule.fixed = twelve ? 3 : 2; break;
        case PlayerData::IDENTITY_GUARD:
        case PlayerData::IDENTITY_KNIGHT: rule.fixed = twelve ? 4 : 2; break;
        case PlayerData::IDENTITY_WHITE_WOLF_KING: rule.fixed = twelve ? 9 : 5; break;
        case PlayerData::IDENTITY_VILLAGER: rule.group = twelve ? SlotGroup{5, 4} : SlotGroup{3, 2}; break;
        case PlayerData::IDENTITY_WOLF:
            if (!twelve) {
                rule.group = SlotGroup{5, 2};
            } else if (rulesType == LocalStateData::RULES_BEAR_12) {
                // Slot 9 belongs to the white wolf king under these rules, so plain wolves get 10
                // to 12.
                rule.group = SlotGroup{10, 3};
            } else {
                rule.group = SlotGroup{9, 4};
            }
            break;
        default: break;
    }
    return rule;
}
}  // namespace

GameOverLayer* GameOverLayer::create(int rulesType) {
    // The rule type goes in through the constructor because init already calls loadSubview, which
    // needs it to choose the file.
    auto* layer = new (std::nothrow) GameOverLayer(rulesType);
    if (layer && layer->init()) {
        layer->autorelease();
        PhaseLayerFrame::logCreated("GameOverLayer");
        return layer;
    }
    delete layer;
    return nullptr;
}

GameOverLayer::~GameOverLayer() { engine::log("GameOverLayer 析构"); }

bool GameOverLayer::init() {
    if (!KZLayer::init()) return false;
    loadSubview();
    return true;
}

// A result of 0 makes reportSlots leave all slots at 0 and fillReport visit no seat.
int GameOverLayer::seatCountOf(int rulesType) {
    if (isTwelveSeats(rulesType)) return 12;
    if (isSixSeats(rulesType)) return 6;
    return 0;
}

std::string GameOverLayer::capturePath(int roomId) {
    return FileUtils::getInstance()->getWritablePath() + numbered("capture_%d.png", roomId);
}

void GameOverLayer::loadSubview() {
    _seatCount = seatCountOf(_rulesType);
    const bool six = isSixSeats(_rulesType);
    // An unknown rule type also loads the twelve-seat file, but with a seat count of 0 its slots
    // are not filled.
    _root = LayoutLoader::createNode(six ? "GameOverLayer/GameOver6Layer.csb" : "GameOverLayer/GameOverLayer.csb");

    auto sign = [this](const char* name, const char* picture) {
        if (auto* sprite = findNode<Sprite>(_root, name)) sprite->setTexture(picture);
    };
    // Only the signs that differ between the two rule sets of a table size are set. They sit at
    // the slots slotRuleOf gives those roles: 1, 4 and 9 for twelve seats, 1 and 2 for six.
    switch (_rulesType) {
        case LocalStateData::RULES_STANDARD_12:
            sign("s_idSign_1", "commonImage/mgs_IDSign_prophet.png");
            sign("s_idSign_4", "commonImage/mgs_IDSign_guard.png");
            sign("s_idSign_9", "commonImage/mgs_IDSign_killing.png");
            break;
        case LocalStateData::RULES_BEAR_12:
            sign("s_idSign_1", "commonImage/mgs_IDSign_bear.png");
            sign("s_idSign_4", "commonImage/mgs_IDSign_knight.png");
            sign("s_idSign_9", "commonImage/mgs_IDSign_worfKing.png");
            break;
        case LocalStateData::RULES_STANDARD_6:
            sign("s_idSign_1", "commonImage/mgs_IDSign_prophet.png");
            sign("s_idSign_2", "commonImage/mgs_IDSign_guard.png");
            break;
        case LocalStateData::RULES_BEAR_6:
            sign("s_idSign_1", "commonImage/mgs_IDSign_bear.png");
            sign("s_idSign_2", "commonImage/mgs_IDSign_knight.png");
            break;
        default: break;
    }

    _back = findNode<ui::Button>(_root, "btn_back");
    _record = findNode<ui::Button>(_root, "btn_zhanbao");
    _share = findNode<ui::Button>(_root, "btn_share");
    if (_record) _record->setVisible(false);
    // The callback is looked up at the tap, so it can be set after the layer is built; until then
    // a tap does nothing here.
    PhaseLayerFrame::onButtonTap(_back, [this] {
        if (_okCallback) _okCallback();
    });
    PhaseLayerFrame::onButtonTap(_share, [this] { share(); });

    if (_root) addChild(_root);
}

// Works in two passes over the seats. Under the six-seat bear rules, take a wolf at seat 0 and a
// white wolf king at seat 4: the first pass gives the king slot 5, the second finds 5 taken and
// gives the wolf slot 6. In a single pass the wolf would have taken 5 and left the king without a
// slot.
std::array<int, 12> GameOverLayer::reportSlots(int rulesType, const int (&identities)[12], int selfSeat,
                                               int selfIdentity) {
    std::array<int, 12> slots{};
    const int seats = seatCountOf(rulesType);
    // Indexed directly by the 1-based slot, hence 13 entries for slots up to 12.
    bool taken[13] = {};
    // The local player's entry in the array is ignored in favour of selfIdentity.
    auto identityOf = [&](int seat) { return seat == selfSeat ? selfIdentity : identities[seat]; };

    // Fixed slots first, so that a group member never takes the slot of a
    // role that sits at a later seat.
    for (int seat = 0; seat < seats; ++seat) {
        int slot = slotRuleOf(rulesType, identityOf(seat)).fixed;
        // When two seats claim the same fixed slot, the lower seat keeps it and the other stays at
        // 0, which fillReport skips.
        if (slot == 0 || taken[slot]) continue;
        taken[slot] = true;
        slots[seat] = slot;
    }
    for (int seat = 0; seat < seats; ++seat) {
        SlotGroup group = slotRuleOf(rulesType, identityOf(seat)).group;
        // Takes the first free slot of the group. Wolves at seats 2, 5, 7 and 11 under the
        // standard twelve-seat rules get 9, 10, 11 and 12; a fifth would find none and stay at 0.
        // An empty group runs no round.
        for (int slot = group.first; slot < group.first + group.count; ++slot) {
            if (taken[slot]) continue;
            taken[slot] = true;
            slots[seat] = slot;
            break;
        }
    }
    return slots;
}

void GameOverLayer::viewWillAppear() {
    fillReport();
    fillResults();
}

// Two indexes are in play: the seat selects the player's data, the slot n selects the nodes. A
// seat 7 given slot 9 writes its name into txt_name_9.
void GameOverLayer::fillReport() {
    const std::array<int, 12> slots =
        reportSlots(_rulesType, PlayerData::playerIdentity, PlayerData::selfSeatId, PlayerData::selfIdentity);
    for (int seat = 0; seat < _seatCount; ++seat) {
        const int n = slots[seat];
        if (n == 0) continue;
        if (seat == PlayerData::selfSeatId) {
            if (auto* background = findNode<ui::ImageView>(_root, numbered("i_numberBJ_%d", n))) {
                background->loadTexture("commonImage/mgs_numberSelfBJ.png");
            }
        }
        PhaseHeads::showNumber(findNode<Sprite>(_root, numbered("s_number_%d", n)), seat);
        PhaseHeads::showPicture(findNode<KZImageView>(_root, numbered("i_headImage_%d", n)), seat);
        if (auto* name = findNode<ui::Text>(_root, numbered("txt_name_%d", n))) {
            name->setString(PlayerData::allPlayerName[seat]);
        }
        if (PlayerData::allPlayerDie[seat]) {
            if (auto* dead = findNode<Sprite>(_root, numbered("s_headDead_%d", n))) dead->setVisible(true);
        }
    }
}

void GameOverLayer::fillResults() {
    const bool goodWon = TableRules::goodSideWon(PlayerData::winID);
    auto sign = [this](const char* name, const char* picture) {
        if (auto* sprite = findNode<Sprite>(_root, name)) sprite->setTexture(picture);
    };
    // The first two signs share the good side's outcome and the third shows the opposite, so there
    // is no draw.
    sign("s_signResult_shen", goodWon ? kSuccess : kFail);
    sign("s_signResult_min", goodWon ? kSuccess : kFail);
    sign("s_signResult_worf", goodWon ? kFail : kSuccess);

    const int self = PlayerData::selfIdentity;
    // The player wins when exactly one of "good side won" and "is on the wolf side" holds. A wolf
    // after a good win has both and loses; a wolf after a wolf win has only the second and wins.
    const bool selfWon = hasSide(self) && goodWon != PlayerData::isWolfSide(self);
    sign("s_result", selfWon ? "GameOverLayer/gol_ResultTitle_success.png" : "GameOverLayer/gol_ResultTitle_fail.png");
    if (auto* background = findNode<ui::ImageView>(_root, "background")) {
        background->loadTexture(selfWon ? "GameOverLayer/gol_ResultBJ_success.png" : "GameOverLayer/gol_ResultBJ_fail.png");
    }
}

void GameOverLayer::updateGameState(int state) {
    _lastState = state;
    setVisible(state == GameStates::stateGameOver);
}

void GameOverLayer::setupGameOverOkCallback(const std::function<void()>& callback) {
    if (callback) _okCallback = callback;
}

void GameOverLayer::share() {
    // The name depends on the room alone, so another capture for the same room goes to the same
    // path.
    const std::string path = capturePath(PlayerData::roomID);
    // The capture reports later on the main thread; it needs nothing of the
    // layer, which may be gone by then.
    ScreenCapture::captureScreen(
        [](bool succeeded, const std::string& file) {
            if (!succeeded) return;
            engine::log("截图成功");
            engine::log("路径----：%s", file.c_str());
            // The path is copied into the share callback, since the string referred to here need
            // not outlive this call.
            KZUMShareKitManager::getManager()->openShare("", ShareInvitation::title.c_str(), file.c_str(), nullptr, [file](bool shared) {
                if (!shared) return;
                engine::log("分享成功啦");
                // The screenshot is removed only after a reported success; an unsuccessful share
                // leaves it on disk.
                FileUtils::getInstance()->removeFile(file);
            });
        },
        path);
}
