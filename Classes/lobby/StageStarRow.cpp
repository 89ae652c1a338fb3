/*
 * Turns a ladder stage into an emblem path, a name and a row of stars. Names and star counts come
 * from the stage table, while the emblem follows from fixed ranges. The row is rebuilt from
 * nothing at each layout, with full stars as children of the empty ones.
 */
#include "StageStarRow.h"

#include <cstdlib>

#include "ConfigUtil.h"
#include "XBCsvHelper.h"
#include "engine/Sprite.h"

// Each range relies on the ones above it having failed: stage 9 is past 6 and within 11, so it
// gets sign 3.
std::string StageStarRow::emblemOf(int stage) {
    int sign = 0;
    if (stage >= 1 && stage <= 3) {
        sign = 1;
    } else if (stage <= 6) {
        sign = 2;
    } else if (stage <= 11) {
        sign = 3;
    } else if (stage <= 16) {
        sign = 4;
    } else if (stage <= 21) {
        sign = 5;
    } else if (stage == 22) {
        sign = 6;
    }
    return sign ? "MatchGameRulesTypeLayer/tsn_stageSign_" + std::to_string(sign) + ".png" : std::string();
}

std::string StageStarRow::nameOf(int stage) {
    XBCsvHelper* table = ConfigUtil::getInstance()->getStageLvCSV();
    // The sign is tested before the cast, which would turn -1 into a huge row number.
    return table && stage >= 0 ? table->getData(static_cast<unsigned>(stage), 1) : std::string();
}

int StageStarRow::starsOf(int stage) {
    XBCsvHelper* table = ConfigUtil::getInstance()->getStageLvCSV();
    // An empty or non-numeric cell counts as 0 stars.
    return table && stage >= 0 ? std::atoi(table->getData(static_cast<unsigned>(stage), 2).c_str()) : 0;
}

std::string StageStarRow::stageText(int stage, int stars) {
    const std::string name = nameOf(stage);
    // The test uses the stage's own star count from the table, not the `stars` passed in.
    return starsOf(stage) > 9 ? name + std::to_string(stars) : name;
}

// An even row has its middle between two stars: 4 slots start at -57 - 28.5 = -85.5 and end at
// 85.5. An odd row has a star at 0: 5 slots start at -114.
float StageStarRow::firstX(int slots) {
    if (slots % 2 == 0) return -(slots / 2 - 1) * kPitch - kPitch / 2;
    return -((slots + 1) / 2 - 1) * kPitch;
}

void StageStarRow::layout(engine::Node* row, int stars, int slots, int firstTag, int fullTag) {
    if (!row || slots <= 2) return;
    row->removeAllChildren();
    if (slots > 10) return;
    const float x0 = firstX(slots);
    for (int i = 0; i < slots; ++i) {
        engine::Sprite* slot = engine::Sprite::create(kEmptyStar);
        if (!slot) continue;
        slot->setPosition(engine::Vec2(x0 + kPitch * i, 0));
        slot->setTag(firstTag + i);
        row->addChild(slot);
        // More stars than slots fill the whole row and no more; zero or fewer leave it empty.
        if (i < stars) addFullStar(slot, fullTag);
    }
}

engine::Node* StageStarRow::addFullStar(engine::Node* slot, int tag) {
    engine::Sprite* full = engine::Sprite::create(kFullStar);
    if (!full || !slot) return nullptr;
    const engine::Size size = slot->getContentSize();
    // A child's position counts from its parent's lower left corner, so half the size is the
    // centre.
    full->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    if (tag != -1) full->setTag(tag);
    slot->addChild(full);
    return full;
}
