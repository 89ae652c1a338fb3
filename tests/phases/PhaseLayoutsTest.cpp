/*
 * Loads the shipped designer files and checks them against what the phase layers expect: widget
 * names, animation names and buttons with a touchable size. The expectations are plain tables of
 * strings, so a rename in a layout or in a layer has to be repeated here. Each file is loaded as a
 * node tree and, in the first test, as a timeline too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "PhaseTest.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"

using namespace engine;

namespace {

// Every widget the phase layers look up, by designer file; a name missing from
// a shipped layout would leave a layer without its widget.
struct LayoutNames {
    const char* file;
    std::vector<std::string> names;
    std::vector<std::string> animations;
};

// Builds the names of a result screen: eight fixed ones plus six for each seat, numbered from 1.
// Twelve slots give 8 + 72 = 80 names and six slots give 44.
std::vector<std::string> slotNames(int slots) {
    std::vector<std::string> names = {"btn_back", "btn_zhanbao", "btn_share", "s_signResult_shen", "s_signResult_min",
                                      "s_signResult_worf", "s_result", "background"};
    for (int n = 1; n <= slots; ++n) {
        for (const char* format :
             {"i_numberBJ_%d", "s_number_%d", "i_headImage_%d", "txt_name_%d", "s_headDead_%d", "s_idSign_%d"}) {
            // The longest name, "i_headImage_12", takes 15 bytes with its terminator. A longer one
            // would be cut by snprintf and then looked up under the wrong name.
            char name[32];
            std::snprintf(name, sizeof name, format, n);
            names.push_back(name);
        }
    }
    return names;
}

class PhaseLayoutsTest : public phasetest::PhaseTest {};

TEST_F(PhaseLayoutsTest, EveryNameThePhaseLayersLookUpIsInTheShippedLayouts) {
    // Empty lists still test something: the file must load and must yield a timeline.
    const std::vector<LayoutNames> layouts = {
        {"CloseEyesLayer/CloseEyesLayer.csb", {}, {}},
        {"OpenEyesLayer/OpenEyesLayer.csb", {}, {}},
        {"IdentityShowLayer/IdentityShowLayer.csb", {"s_identity", "s_identity_back"}, {}},
        {"NightCommonLayer/NightCommonLayer.csb",
         {"background", "s_progress1", "txt_progress", "txt_action_worf", "txt_action_prophet", "txt_action_gurad",
          "txt_action_warlock"},
         {}},
        {"NightWorfSkillLayer/NightWorfSkillLayer.csb", {"btn_giveup"}, {}},
        {"NightPladinSkillLayer/NightPladinSkillLayer.csb", {"btn_giveup"}, {}},
        {"NightProphetSkillLayer/NightProphetSkillLayer.csb", {"s_prophetSign", "s_identity_Sign", "s_identity_SignBack"},
         {}},
        {"NightWarlockSkillLayer/NightWarlockSkillLayer.csb",
         {"btn_ok", "btn_no", "btn_kill_no", "txt_deadNumber", "txt_deadInfo", "txt_selectDuYao", "txt_skillTitle"},
         {}},
        {"DeadInfoLayer/DeadInfoLayer.csb", {"s_deadHead", "i_noDeadInfo"}, {"DeadInfoAnimation"}},
        {"HeadKuangNode/HeadKuangNode.csb", {"s_headNumber", "s_headKuang", "i_headImage"}, {}},
        {"GameOverLayer/GameOverLayer.csb", slotNames(12), {}},
        {"GameOverLayer/GameOver6Layer.csb", slotNames(6), {}},
    };
    for (const LayoutNames& layout : layouts) {
        Node* root = LayoutLoader::createNode(layout.file);
        // A missing file ends the test here because the root is used next. The name checks below
        // only record failures, so one run lists all the missing widgets of a file.
        ASSERT_NE(root, nullptr) << layout.file;
        for (const std::string& name : layout.names) {
            EXPECT_NE(root->findChildByName(name), nullptr) << layout.file << ": " << name;
        }
        Timeline* timeline = LayoutLoader::createTimeline(layout.file);
        ASSERT_NE(timeline, nullptr) << layout.file;
        for (const std::string& animation : layout.animations) {
            EXPECT_TRUE(timeline->hasAnimation(animation)) << layout.file << ": " << animation;
        }
    }
}

// A button without width or height has no area to hit, so it could be found by name and still
// never react.
TEST_F(PhaseLayoutsTest, TheButtonsOfThePhaseLayersCanBeTouched) {
    for (const char* file : {"NightWorfSkillLayer/NightWorfSkillLayer.csb",
                             "NightPladinSkillLayer/NightPladinSkillLayer.csb",
                             "NightWarlockSkillLayer/NightWarlockSkillLayer.csb", "GameOverLayer/GameOverLayer.csb",
                             "GameOverLayer/GameOver6Layer.csb"}) {
        Node* root = LayoutLoader::createNode(file);
        ASSERT_NE(root, nullptr);
        // An explicit stack walks the whole tree. Children are pushed before the name test, so
        // buttons inside plain containers are reached as well.
        std::vector<Node*> pending = {root};
        int buttons = 0;
        while (!pending.empty()) {
            Node* node = pending.back();
            pending.pop_back();
            for (Node* child : node->getChildren()) pending.push_back(child);
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test.
            if (node->getName().rfind("btn_", 0) != 0) continue;
            ++buttons;
            EXPECT_GT(node->getContentSize().width, 0.f) << file << ": " << node->getName();
            EXPECT_GT(node->getContentSize().height, 0.f) << file << ": " << node->getName();
        }
        // Without this, a layout whose buttons lost their prefix would pass with nothing checked.
        EXPECT_GT(buttons, 0) << file;
    }
}

}  // namespace
