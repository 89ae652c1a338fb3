/*
 * Runs the witch's turn as two steps in one panel: first the antidote, then the poison.
 * updateGameState fades the panel in, and the appear hook resets it to the antidote step, so the
 * victim and the potion counts in PlayerData must be up to date before the layer is shown. From
 * there "btn_ok" reports (0, true) and closes, "btn_no" moves on to the poison step without a
 * report, and "btn_kill_no" reports (1, false) and closes. The z-order lift is applied on
 * appearing and taken back on disappearing.
 */
#include "NightWarlockSkillLayer.h"

#include <new>
#include <string>

#include "engine/Engine.h"
#include "engine/layout/LayoutLoader.h"
#include "GameStates.h"
#include "PhaseLayerFrame.h"
#include "PlayerData.h"
#include "Tools.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A null node is skipped, here and in setText, so the phase layouts can name each widget without a
// test of their own.
void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
void setText(ui::Text* text, const char* value) {
    if (text) text->setString(Tools::f_UTF8(value));
}
}  // namespace

NightWarlockSkillLayer* NightWarlockSkillLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) NightWarlockSkillLayer());
    if (!layer) return nullptr;
    PhaseLayerFrame::logCreated("NightWarlockSkillLayer");
    return layer;
}

NightWarlockSkillLayer::~NightWarlockSkillLayer() { engine::log("NightWarlockSkillLayer 析构函数"); }

bool NightWarlockSkillLayer::init() {
    if (!KZLayer::init()) return false;
    loadSubview();
    return true;
}

void NightWarlockSkillLayer::loadSubview() {
    _root = PhaseLayerFrame::loadRoot(this, "NightWarlockSkillLayer/NightWarlockSkillLayer.csb");
    _ok = engine::findNode<ui::Button>(_root, "btn_ok");
    _no = engine::findNode<ui::Button>(_root, "btn_no");
    _killNo = engine::findNode<ui::Button>(_root, "btn_kill_no");
    _deadNumber = engine::findNode<ui::Text>(_root, "txt_deadNumber");
    _deadInfo = engine::findNode<ui::Text>(_root, "txt_deadInfo");
    _selectDuYao = engine::findNode<ui::Text>(_root, "txt_selectDuYao");
    _skillTitle = engine::findNode<ui::Text>(_root, "txt_skillTitle");
    PhaseLayerFrame::onButtonTap(_ok, [this] { reportAndClose(true); });
    PhaseLayerFrame::onButtonTap(_no, [this] { setupOperationPhase(PHASE_POISON); });
    PhaseLayerFrame::onButtonTap(_killNo, [this] { reportAndClose(false); });
}

void NightWarlockSkillLayer::reportAndClose(bool used) {
    // One answer per showing: the buttons can still be hit while the panel
    // fades out, and a second tap must not send the choice again.
    if (_answered) return;
    _answered = true;
    // The scene hears of the choice before the fade starts, while _phase still names the step that
    // was answered.
    if (_completeCallback) _completeCallback(_phase, used);
    setupVisible(false, true);
}

void NightWarlockSkillLayer::viewWillAppear() {
    // Reset here and not in updateGameState: state 3 told again while the panel shows does not
    // make it appear anew, so an answer already given stays given.
    _answered = false;
    setupOperationPhase(PHASE_ANTIDOTE);
    // The lift is relative to the current order. Without the flag a second appearance would add 2
    // again, say from 5 to 7 to 9, and a single hide would only get back to 7.
    if (!_raised) {
        setLocalZOrder(getLocalZOrder() + kShownZOrderRaise);
        _raised = true;
    }
}

void NightWarlockSkillLayer::viewDidDisappear() {
    // Only a lift that was applied is taken back: the scene hides the layer
    // once before it is ever shown.
    if (_raised) {
        setLocalZOrder(getLocalZOrder() - kShownZOrderRaise);
        _raised = false;
    }
}

void NightWarlockSkillLayer::updateGameState(int state) {
    _lastState = state;
    if (state == GameStates::stateWitchAction && PlayerData::selfIdentity == PlayerData::IDENTITY_WITCH &&
        PhaseLayerFrame::isSelfAlive()) {
        setupVisible(true, true);
    } else {
        // Hides at once, without the fade that an answer gets.
        setVisible(false);
    }
}

void NightWarlockSkillLayer::setupOperationPhase(int phase) {
    if (phase == PHASE_ANTIDOTE) {
        layoutAntidotePhase();
    } else if (phase == PHASE_POISON) {
        layoutPoisonPhase();
    }
}

void NightWarlockSkillLayer::layoutAntidotePhase() {
    _phase = PHASE_ANTIDOTE;
    show(_ok, true);
    show(_no, true);
    show(_deadNumber, true);
    show(_deadInfo, true);
    show(_killNo, false);
    show(_selectDuYao, false);

    // A zero-based seat, or -1 when the selected seat is not at this table.
    const int victim = PhaseLayerFrame::seatAtTable(PlayerData::allWorfSelect, _seats);
    const bool noAntidote = PlayerData::warlocksafeCount < 1;
    // Turns true in just one case: there is a victim, an antidote is left and the victim is not
    // the witch herself.
    bool saveEnabled = false;
    if (victim < 0) {
        // Nobody was killed (a seat outside the table counts as nobody).
        show(_deadNumber, false);
        setText(_deadInfo, "无人死亡");
        setText(_skillTitle, noAntidote ? "没有解药了" : "女巫是否使用解药");
    } else {
        // Seats count from 0 but players see them from 1, so victim 4 is shown as "5".
        if (_deadNumber) _deadNumber->setString(std::to_string(victim + 1));
        setText(_deadInfo, "号玩家死亡");
        // Tested before the self-rescue case, so a witch who is the victim and has no antidote
        // reads that there is none left.
        if (noAntidote) {
            setText(_skillTitle, "没有解药了");
        } else if (victim == PlayerData::selfSeatId) {
            setText(_skillTitle, "女巫不能自救");
        } else {
            setText(_skillTitle, "女巫是否使用解药");
            saveEnabled = true;
        }
    }
    // Set on each layout, since the state from an earlier night would otherwise remain. "btn_no"
    // is not disabled, so the witch can reach the poison step even when saving is impossible.
    if (_ok) _ok->setEnabled(saveEnabled);
}

void NightWarlockSkillLayer::layoutPoisonPhase() {
    _phase = PHASE_POISON;
    show(_ok, false);
    show(_no, false);
    show(_deadNumber, false);
    show(_deadInfo, false);
    show(_killNo, true);
    show(_selectDuYao, true);
    // With no poison left the texts change but "btn_kill_no" stays, as it is the panel's button
    // for ending this step.
    if (PlayerData::warlockkillCount < 1) {
        setText(_selectDuYao, "没有毒药了");
        setText(_skillTitle, "请点击放弃按钮");
    } else {
        setText(_selectDuYao, "请选择要毒杀的人");
        setText(_skillTitle, "女巫是否使用毒药");
    }
}

void NightWarlockSkillLayer::setupCompleteCallback(const std::function<void(int, bool)>& callback) {
    if (callback) _completeCallback = callback;
}

void NightWarlockSkillLayer::setupActionComplete() {
    // The phase layouts set the visibility of all three buttons again, so the next showing needs
    // no extra reset.
    show(_ok, false);
    show(_no, false);
    show(_killNo, false);
}

void NightWarlockSkillLayer::setupVisible(bool visible, bool animated) {
    PhaseLayerFrame::setupVisible(this, _root, visible, animated);
}

void NightWarlockSkillLayer::showAnimation() { PhaseLayerFrame::showAnimation(this, _root); }

void NightWarlockSkillLayer::hideAnimation() { PhaseLayerFrame::hideAnimation(this, _root); }
