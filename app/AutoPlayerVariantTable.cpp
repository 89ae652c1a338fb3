// What the automatic player does differently at the variant tables (the Bear
// tables at 12 and 6 seats, the standard table at 6): their heads, the day
// skill in the bottom panel (a wolf's self-destruction, the knight's duel),
// the white wolf king's victim and the dead players' own prompts.
#include "AutoPlayer.h"

#include "DayHunterSkillLayer.h"
#include "HeadBoxOfGameNode.h"
#include "GameTrace.h"
#include "PlayerData.h"
#include "PoliceShieldHandoverLayer.h"
#include "SceneLook.h"
#include "VariantTableScene.h"
#include "engine/Engine.h"
#include "engine/ui/TouchInjector.h"
#include "engine/ui/UI.h"

namespace {

using SceneLook::alive;
using SceneLook::self;
using SceneLook::shown;
using SceneLook::usable;
engine::Node* findIn(engine::Node* root, const std::string& name) { return SceneLook::find(root, name); }

// The first layer of type T shown in the tree under `node`.
template <class T>
T* shownLayer(engine::Node* node) {
    if (!node || !node->isVisible()) return nullptr;
    if (auto* layer = dynamic_cast<T*>(node)) return layer;
    for (engine::Node* child : node->getChildren()) {
        if (T* found = shownLayer<T>(child)) return found;
    }
    return nullptr;
}

}  // namespace

void AutoPlayer::lookAtTable(engine::Node* scene) {
    auto* variant = dynamic_cast<VariantTableScene*>(scene);
    _variant = variant;
    _seats = variant ? variant->seats() : PlayerData::SEAT_COUNT;
    _bear = variant && variant->traits().table.isBear();
}

engine::Node* AutoPlayer::headButton(int seat) const {
    if (auto* variant = dynamic_cast<VariantTableScene*>(_variant)) return findIn(variant->head(seat), "btn_head");
    return findIn(engine::TouchInjector::find("MainGameScene"), "btn_headBtn_" + std::to_string(seat + 1));
}

bool AutoPlayer::variantSelfDestruction(engine::Node* scene, int state, const std::string& turn) {
    if (state != 16 || !PlayerData::isWolfSide(PlayerData::selfIdentity) || !timeToSelfDestruct()) return false;
    if (!usable(findIn(scene, "btn_daySkill")) || !due("boom:" + turn, kThinkSeconds)) return false;
    pressButton(scene, "btn_daySkill", "reveal yourself and self-destruct");
    return true;
}

void AutoPlayer::variantPrompts(engine::Node* scene, int state, int day) {
    const std::string today = std::to_string(day);
    const int identity = PlayerData::selfIdentity;
    const int speaker = PlayerData::sayId;

    // The knight challenges the first other speaker of the day speeches.
    // While another seat speaks the bottom panel shows the gift picker: the
    // day skill sits on the identity card, a tab away.
    engine::Node* daySkill = findIn(scene, "btn_daySkill");
    if (state == 16 && identity == PlayerData::IDENTITY_KNIGHT && alive(self()) && PlayerData::isKnightPk &&
        speaker != self() && speaker >= 0 && speaker < _seats && alive(speaker) && daySkill && daySkill->isVisible()) {
        if (!shown(daySkill)) {
            if (usable(findIn(scene, "btn_role")) && due("card:" + today, 0.5)) {
                pressButton(scene, "btn_role", "look at your identity card");
            }
        } else if (usable(daySkill) && due("duel:" + today, kThinkSeconds)) {
            pressButton(scene, "btn_daySkill", "challenge " + GameTrace::seatName(speaker) + " to a duel");
        }
    }

    // The exploding white wolf king takes the seat the wolves would bite.
    if (state == 20 && identity == PlayerData::IDENTITY_WHITE_WOLF_KING && !PlayerData::isActionFinish &&
        shown(findIn(scene, "WorfKingBoomSkillLayer")) && due("king:" + today, kThinkSeconds)) {
        tapSeat(wolfTarget(), "the white wolf king's victim");
    }

    // The dead: the hunter's shot (17 at the Bear tables, 10 at the standard
    // one) and the sheriff's badge (10).
    if ((state == 10 || state == 17) && !alive(self())) {
        const std::string key = today + ":" + std::to_string(state);
        if (shownLayer<DayHunterSkillLayer>(scene) && due("shot:" + key, kThinkSeconds)) {
            tapSeat(knownWolf() >= 0 ? knownWolf() : otherTarget(), "the hunter's shot");
        } else if (state == 10 && shownLayer<PoliceShieldHandoverLayer>(scene) && due("badge:" + key, kThinkSeconds)) {
            tapSeat(heirTarget(), "hand on the sheriff badge");
        }
    }
}
