/*
 * Shows the vote prompt in the two vote states and reports an abstention through a callback.
 * updateGameState asks selfMayVote, sets the title and the abstain button from the answer and only
 * then makes the layer visible, so the prompt appears finished. The appear hook starts the
 * animation that loadSubview attached to the root.
 */
#include "VoterLayer.h"

#include "engine/Engine.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/UI.h"
#include "GameStates.h"
#include "MiMusic.h"
#include "PhaseLayerFrame.h"
#include "PlayerData.h"
#include "TableRules.h"

using namespace engine;

VoterLayer* VoterLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) VoterLayer());
    if (!layer) return nullptr;
    layer->loadSubview();
    PhaseLayerFrame::logCreated("VoterLayer");
    return layer;
}

VoterLayer::~VoterLayer() { engine::log("VoterLayer 析构"); }

void VoterLayer::loadSubview() {
    const char* file = "VetorLayer/VetorLayer.csb";
    _root = LayoutLoader::createNode(file);
    if (!_root) return;
    _timeline = LayoutLoader::createTimeline(file);
    if (_timeline) _root->runAction(_timeline);
    _title = findNode<ui::Text>(_root, "txt_title");
    _giveupButton = findNode<ui::Button>(_root, "btn_giveup");
    if (_giveupButton) _giveupButton->addClickEventListener([this](Ref*) { giveupClicked(); });
    addChild(_root);
}

void VoterLayer::giveupClicked() {
    MiMusic::getInstrins()->showEffic(0);
    // Hidden before the callback runs, so one prompt sends one abstention.
    if (_giveupButton) _giveupButton->setVisible(false);
    if (_giveupCallback) _giveupCallback();
}

bool VoterLayer::selfMayVote(int state) {
    // A player without a seat of the table (watching, or a bad seat from the
    // server) is neither alive nor dead, and has no vote.
    TableRules::LocalPlayer self = TableRules::LocalPlayer::fromTable();
    // The sheriff vote tests for a living player here, while the exile vote leaves the whole
    // decision to TableRules, which gets the player and tiredUp.
    if (state == GameStates::stateSheriffVote) return self.alive && TableRules::mayVoteForSheriff(self, PlayerData::sheriffUp);
    if (state == GameStates::stateExileVote) return TableRules::mayVoteInExile(self, PlayerData::tiredUp);
    return false;
}

void VoterLayer::updateGameState(int state) {
    _lastState = state;
    if (state != GameStates::stateSheriffVote && state != GameStates::stateExileVote) {
        setVisible(false);
        return;
    }
    bool mayVote = selfMayVote(state);
    if (_title) _title->setString(mayVote ? kMayVoteTitle : kMayNotVoteTitle);
    // Set at each vote state, so a button hidden by an earlier abstention returns for a player who
    // may vote, even if the layer was never hidden in between.
    if (_giveupButton) _giveupButton->setVisible(mayVote);
    setVisible(true);
}

void VoterLayer::viewDidAppear() {
    if (_timeline) _timeline->play("voterAnimation", false);
}

void VoterLayer::viewDidDisappear() {
    if (_giveupButton) _giveupButton->setVisible(true);
}

void VoterLayer::setupGiveupClickedCallback(const std::function<void()>& callback) {
    if (callback) _giveupCallback = callback;
}
