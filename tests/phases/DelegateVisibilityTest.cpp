/*
 * Compares the visibility of eight phase layers with a rule table, for each combination of player
 * and game state. A rule lists the states a layer belongs to and a condition on role, seat and
 * life; the test works out the expected answer from it and compares that with isVisible.
 * PlayerData is global, so every case resets it before seating the player. A second test checks
 * that a layer stores the last state it was told even if that state does not concern it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "CloseEyesLayer.h"
#include "IdentityShowLayer.h"
#include "NightCommonLayer.h"
#include "NightGuardSkillLayer.h"
#include "NightProphetSkillLayer.h"
#include "NightWarlockSkillLayer.h"
#include "NightWorfSkillLayer.h"
#include "OpenEyesLayer.h"
#include "PhaseTest.h"

namespace {

// Who sits at the table: the identity code and whether the own seat is alive;
// seat -1 is a player without a seat of the table.
struct Player {
    int seat;
    int identity;
    bool dead;
};

// When a delegate layer shows, as the table of phase layers says: its states
// and its further condition on the player.
struct Rule {
    const char* name;
    // The layer must be hidden in any state that is not listed, whoever the player is.
    std::vector<int> states;
    std::function<bool(const Player&)> condition;
};

// A seat outside 0 to 11 counts as not alive even when dead is false, which is how the players
// with seat -1 are kept out of the role layers.
bool alive(const Player& p) { return p.seat >= 0 && p.seat < 12 && !p.dead; }

class DelegateVisibilityTest : public phasetest::PhaseTest {};

TEST_F(DelegateVisibilityTest, EachLayerShowsExactlyInItsStatesForItsPlayers) {
    auto* identity = addHidden(IdentityShowLayer::create(PlayerData::IDENTITY_WOLF));
    auto* closeEyes = addHidden(CloseEyesLayer::create());
    auto* night = addHidden(NightCommonLayer::create(0));
    auto* wolves = addHidden(NightWorfSkillLayer::create());
    auto* prophet = addHidden(NightProphetSkillLayer::create());
    auto* guard = addHidden(NightGuardSkillLayer::create());
    auto* witch = addHidden(NightWarlockSkillLayer::create());
    auto* openEyes = addHidden(OpenEyesLayer::create());

    // Both pointers refer to the same object: layer is used to read and reset visibility, delegate
    // to tell the state.
    struct Subject {
        KZLayer* layer;
        KZGameUpdateDelegate* delegate;
        Rule rule;
    };
    auto any = [](const Player&) { return true; };
    const std::vector<Subject> subjects = {
        {identity, identity, {"IdentityShowLayer", {0}, any}},
        {closeEyes, closeEyes, {"CloseEyesLayer", {1}, any}},
        {night, night, {"NightCommonLayer", {2, 3}, any}},
        {wolves, wolves, {"NightWorfSkillLayer", {2}, [](const Player& p) {
             // Codes 0 and 12 share this layer; the other role layers answer to a single code.
             return (p.identity == 0 || p.identity == 12) && alive(p);
         }}},
        {prophet, prophet, {"NightProphetSkillLayer", {2}, [](const Player& p) { return p.identity == 3 && alive(p); }}},
        {guard, guard, {"NightGuardSkillLayer", {2}, [](const Player& p) { return p.identity == 5 && alive(p); }}},
        {witch, witch, {"NightWarlockSkillLayer", {3}, [](const Player& p) { return p.identity == 4 && alive(p); }}},
        {openEyes, openEyes, {"OpenEyesLayer", {15}, any}},
    };

    // States 0, 1, 2, 3 and 15 each appear in at least one rule. The remaining five appear in none
    // and must leave all eight layers hidden.
    const std::vector<int> states = {0, 1, 2, 3, 4, 8, 12, 15, 16, 999};
    std::vector<Player> players;
    // Each code is tried alive, dead and without a seat. Codes 1 and 2 match no role layer, so
    // such players see only the layers that are open to anyone.
    for (int code : {0, 1, 2, 3, 4, 5, 12}) {
        players.push_back({4, code, false});
        players.push_back({4, code, true});
        players.push_back({-1, code, false});
    }

    int checked = 0;
    for (const Player& player : players) {
        for (int state : states) {
            // Must come before seat and gameState, since it would wipe them.
            PlayerData::resetAll();
            seat(player.seat, player.identity, player.dead);
            PlayerData::gameState = state;
            for (const Subject& s : subjects) {
                s.layer->setVisible(false);  // every case starts from a hidden layer
                s.delegate->updateGameState(state);
            }
            // A layer that fades out stays visible until its fade ends, so visibility is only
            // final after this.
            finishFade();
            for (const Subject& s : subjects) {
                bool inState = false;
                for (int shown : s.rule.states) inState = inState || shown == state;
                bool expected = inState && s.rule.condition(player);
                std::ostringstream where;
                where << s.rule.name << " state " << state << " seat " << player.seat << " identity "
                      << player.identity << (player.dead ? " dead" : " alive");
                EXPECT_EQ(s.layer->isVisible(), expected) << where.str();
                ++checked;
            }
        }
    }
    // Guards against an emptied table passing unnoticed: 8 layers times 10 states times 21 players
    // make 1680 checks.
    EXPECT_EQ(checked, static_cast<int>(subjects.size() * states.size() * players.size()));
}

TEST_F(DelegateVisibilityTest, EveryLayerStoresTheStateItWasTold) {
    auto* identity = addHidden(IdentityShowLayer::create(1));
    auto* closeEyes = addHidden(CloseEyesLayer::create());
    auto* night = addHidden(NightCommonLayer::create(0));
    auto* wolves = addHidden(NightWorfSkillLayer::create());
    auto* prophet = addHidden(NightProphetSkillLayer::create());
    auto* guard = addHidden(NightGuardSkillLayer::create());
    auto* witch = addHidden(NightWarlockSkillLayer::create());
    auto* openEyes = addHidden(OpenEyesLayer::create());
    // -1 means that no state has been told yet, as 0 is a real state.
    EXPECT_EQ(identity->getLastState(), -1);
    // 0 shows one of these layers, while 7 and 999 are in none of their rules, so storing the
    // state cannot depend on showing.
    for (int state : {0, 7, 999}) {
        identity->updateGameState(state);
        closeEyes->updateGameState(state);
        night->updateGameState(state);
        wolves->updateGameState(state);
        prophet->updateGameState(state);
        guard->updateGameState(state);
        witch->updateGameState(state);
        openEyes->updateGameState(state);
        for (int last : {identity->getLastState(), closeEyes->getLastState(), night->getLastState(),
                         wolves->getLastState(), prophet->getLastState(), guard->getLastState(),
                         witch->getLastState(), openEyes->getLastState()}) {
            EXPECT_EQ(last, state);
        }
    }
}

}  // namespace
