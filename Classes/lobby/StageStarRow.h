#pragma once

#include <string>

namespace engine {
class Node;
}

// The ladder stage as the stage card of the rule-set choice and the stage
// popup after a game draw it: the emblem, the name and the row of stars,
// read from "stageLv.csv" (column 1 the name, column 2 the stars of the
// stage).
class StageStarRow {
public:
    static constexpr float kPitch = 57;
    static constexpr const char* kEmptyStar = "MatchGameRulesTypeLayer/tsn_star0.png";
    static constexpr const char* kFullStar = "MatchGameRulesTypeLayer/tsn_star1.png";

    // The emblem of a stage; "" above stage 22 (the emblem stays as it is).
    static std::string emblemOf(int stage);
    static std::string nameOf(int stage);
    static int starsOf(int stage);
    // The stage's name, followed by `stars` when the stage counts more than 9.
    static std::string stageText(int stage, int stars);
    // The x of slot 0 of a row of `slots` stars centred on 0.
    static float firstX(int slots);

    // With 2 slots or fewer nothing changes; else the row is emptied and,
    // with 10 slots or fewer, refilled: slot i an empty star tagged
    // firstTag + i, the first `stars` of them holding a full star at their
    // centre (tagged fullTag when it is not -1).
    static void layout(engine::Node* row, int stars, int slots, int firstTag, int fullTag);
    // A full star at the centre of `slot`.
    static engine::Node* addFullStar(engine::Node* slot, int tag);
};
