/*
 * Creates ten day layers one after another, brings most of them on screen and judges them by the
 * log. A name that is absent from a layout is reported as a log line, so the test searches those
 * lines for fault words and also expects the line that reports a successful creation. Each table
 * entry pairs a layer's name with a function that creates it and, where needed, one that makes it
 * play its animations.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DayBearRoarReminderLayer.h"
#include "DayHunterSkillLayer.h"
#include "DayWorfBoomSkillLayer.h"
#include "KnightDuelLayer.h"
#include "PhaseTest.h"
#include "PoliceShieldHandoverLayer.h"
#include "SheriffElectedLayer.h"
#include "SpeakLayer.h"
#include "TicketsResultLayer.h"
#include "VoterLayer.h"
#include "WorfKingBoomSkillLayer.h"

using namespace engine;

namespace {

class DayPhaseLayersLayoutTest : public phasetest::PhaseTest {};

// Every widget and animation a day layer looks up is in the layouts we ship:
// building each layer and playing its animations logs no missing name.
TEST_F(DayPhaseLayersLayoutTest, EveryNameTheLayersLookUpIsShipped) {
    struct Entry {
        // Serves as the failure label and as the start of the expected "create success" line, so
        // it must match what the layer logs.
        const char* name;
        std::function<KZLayer*()> create;
        // Takes the base type, so each lambda casts back to the class its own create function
        // returned. A nullptr entry becomes an empty function and is skipped: that layer is only
        // created.
        std::function<void(KZLayer*)> exercise;
    };
    const std::vector<Entry> layers = {
        {"SheriffElectedLayer", [] { return SheriffElectedLayer::create(); },
         [](KZLayer* l) { static_cast<SheriffElectedLayer*>(l)->updateGameState(4); }},
        {"SpeakLayer", [] { return SpeakLayer::create(); },
         [](KZLayer* l) { static_cast<SpeakLayer*>(l)->updateGameState(5); }},
        {"VoterLayer", [] { return VoterLayer::create(); },
         [](KZLayer* l) { static_cast<VoterLayer*>(l)->updateGameState(6); }},
        {"DayHunterSkillLayer", [] { return DayHunterSkillLayer::create(); }, nullptr},
        {"PoliceShieldHandoverLayer", [] { return PoliceShieldHandoverLayer::create(); }, nullptr},
        {"WorfKingBoomSkillLayer", [] { return WorfKingBoomSkillLayer::create(); }, nullptr},
        {"DayBearRoarReminderLayer", [] { return DayBearRoarReminderLayer::create(); },
         [](KZLayer* l) { static_cast<DayBearRoarReminderLayer*>(l)->updateGameState(18); }},
        {"KnightDuelLayer", [] { return KnightDuelLayer::create(); },
         [](KZLayer* l) {
             // Both duel seats are in place before state 19 starts the duel.
             PlayerData::knightSeatId = 1;
             PlayerData::knightEnemySeatId = 2;
             static_cast<KnightDuelLayer*>(l)->updateGameState(19);
         }},
        {"DayWorfBoomSkillLayer", [] { return DayWorfBoomSkillLayer::create(); },
         [](KZLayer* l) {
             // Showing this layer consumes boomID, so the seat must be set before setVisible.
             PlayerData::boomID = 3;
             l->setVisible(true);
         }},
        {"TicketsResultLayer", [] { return TicketsResultLayer::create(); }, [](KZLayer* l) { l->setVisible(true); }},
    };
    seat(0, PlayerData::IDENTITY_VILLAGER);
    for (const Entry& entry : layers) {
        // Cleared before create, so that lines logged while building count too, while lines of the
        // previous layer can neither fail this one nor pass for its success line.
        LogSink::clear();
        KZLayer* layer = entry.create();
        ASSERT_NE(layer, nullptr) << entry.name;
        addHidden(layer);
        if (entry.exercise) entry.exercise(layer);
        advance(2.5);  // past every delayed step (the duel's death panel)
        for (const std::string& line : LogSink::lines()) {
            // The match is a case-sensitive search anywhere in the line, so any line that contains
            // lower-case "layout" counts as a fault.
            for (const char* fault : {"findNode", "layout", "Timeline:"}) {
                EXPECT_EQ(line.find(fault), std::string::npos) << entry.name << ": " << line;
            }
        }
        EXPECT_TRUE(LogSink::contains(std::string(entry.name) + " create success")) << entry.name;
        // Taken off again so that the next layer's wait does not also run this one and mix its log
        // lines in.
        layer->removeFromParent();
    }
}

}  // namespace
