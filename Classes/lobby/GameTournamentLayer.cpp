/*
 * Pops up a box with the player's stage and stars, plays the gain or loss of one star, and removes
 * itself after a few seconds. loadSubview draws the standing held in UserData, and
 * showChangeAnimation moves on from that picture according to _starChange. UserData therefore has
 * to hold the standing from before the change, and _starChange has to be set before the layer
 * enters. The animation code changes only what is drawn; it writes nothing back to UserData.
 */
#include "GameTournamentLayer.h"

#include <algorithm>
#include <new>

#include "StageStarRow.h"
#include "UserData.h"
#include "WidgetLookup.h"
#include "engine/Actions.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
constexpr int kTopStage = 22;
// Slots are numbered upwards from this tag, so slot n has tag 100 + n. The full star is a child of
// its slot, which is why its own tag of 100 cannot clash with them.
constexpr int kFirstSlotTag = 101;
constexpr int kFullStarTag = 100;
}  // namespace

GameTournamentLayer* GameTournamentLayer::create() {
    auto* layer = initAndAutorelease(new (std::nothrow) GameTournamentLayer());
    if (layer) layer->setName("GameTournamentLayer");
    return layer;
}

bool GameTournamentLayer::init() {
    if (!Layer::init()) return false;
    loadSubview();
    return true;
}

void GameTournamentLayer::loadSubview() {
    _rootNode = LayoutLoader::createNode("GameTournamentLayer/GameTournamentLayer.csb");
    _box = WidgetLookup::findAs<Sprite>(_rootNode, "s_box");
    _sign = WidgetLookup::findAs<Sprite>(_box, "sign");
    _starRow = WidgetLookup::find(_box, "n_star");
    _stageText = WidgetLookup::findAs<ui::Text>(_box, "txt_stage");
    _bestSign = WidgetLookup::findAs<Sprite>(_box, "s_zs");
    setupEmblemSign(UserData::stageLv);
    if (_stageText) _stageText->setString(StageStarRow::stageText(UserData::stageLv, UserData::stageStar));
    setupStar(UserData::stageStar, StageStarRow::starsOf(UserData::stageLv));
    if (_rootNode) addChild(_rootNode);
}

void GameTournamentLayer::setupEmblemSign(int stage) {
    const std::string emblem = StageStarRow::emblemOf(stage);
    // A stage without an emblem keeps the picture shown so far.
    if (_sign && !emblem.empty()) _sign->setTexture(emblem);
}

void GameTournamentLayer::setupStar(int stars, int slots) {
    StageStarRow::layout(_starRow, stars, slots, kFirstSlotTag, kFullStarTag);
}

void GameTournamentLayer::onEnter() {
    Layer::onEnter();
    showAnimation();
}

void GameTournamentLayer::showAnimation() {
    if (_box) {
        _box->setScale(0.1f);
        _box->runAction(ScaleTo::create(0.3f, 1.0f));
    }
    // One second lets the 0.3-second growth of the box finish before the stars start to move.
    showChangeAnimation(1.0f);
    // Drops a timer left from an earlier call, so the five seconds count from the latest showing.
    unschedule(kRemoveKey);
    scheduleOnce([this](float) { hideAnimation(); }, 5.0f, kRemoveKey);
}

// Only the full star blinks, shrinks and is removed; its slot stays as an empty place. With a
// delay of 1 it is gone after 1 + 0.6 + 0.2 = 1.8 seconds. A missing slot or star is ignored.
void GameTournamentLayer::loseStar(int slotTag, float delay) {
    Node* slot = _starRow ? _starRow->getChildByTag(slotTag) : nullptr;
    Node* star = slot ? slot->getChildByTag(kFullStarTag) : nullptr;
    if (!star) return;
    star->runAction(Sequence::create({DelayTime::create(delay), Blink::create(0.6f, 3), ScaleTo::create(0.2f, 0.1f),
                                      RemoveSelf::create()}));
}

void GameTournamentLayer::showChangeAnimation(float delay) {
    const int stage = UserData::stageLv;
    const int stars = UserData::stageStar;
    if (_starChange == 1) {
        const int slots = StageStarRow::starsOf(stage);
        if (stage <= 21 && stars < slots) {
            // The stars count from 1 but the tags from 101, so adding the old count finds the next
            // free slot: with 2 stars it is 103, the third.
            Node* slot = _starRow ? _starRow->getChildByTag(kFirstSlotTag + stars) : nullptr;
            if (Node* won = slot ? StageStarRow::addFullStar(slot, kFullStarTag) : nullptr) {
                won->setScale(0.1f);
                won->runAction(Sequence::create({DelayTime::create(delay), ScaleTo::create(0.1f, 1.5f),
                                                 DelayTime::create(0.3f), ScaleTo::create(0.1f, 1.0f)}));
            }
        } else if ((stars == slots || slots > 10) && _box) {
            _box->runAction(Sequence::create({DelayTime::create(delay), CallFunc::create([this, stage, stars] {
                                                  // A full row moves up: stage 5 becomes stage 6 with
                                                  // 1 star. Stage 22 is the top, so there the stage
                                                  // stays and the count grows instead, from 7 to 8 for
                                                  // example.
                                                  const int next = std::min(stage + 1, kTopStage);
                                                  runStageChangeAniamtion(next, stage <= 21 ? 1 : stars + 1);
                                                  // Only a stage above the best one so far brings up
                                                  // the sign; climbing back to an earlier stage leaves
                                                  // it alone.
                                                  if (next > UserData::stageLvMax) WidgetLookup::setVisible(_bestSign, true);
                                              })}));
        }
    } else if (_starChange == -1) {
        if (stage <= 21 && stars > 1) {
            // kFullStarTag serves as the base of the slot tags here: with 3 stars, 100 + 3 = 103
            // is the slot of the last star won.
            loseStar(kFullStarTag + stars, delay);
        } else if (stage == kTopStage && stars > 1) {
            if (_box) {
                // The top stage replays the stage change with the same stage and one star fewer,
                // rather than taking a single star off the row.
                _box->runAction(Sequence::create({DelayTime::create(delay), CallFunc::create([this, stars] {
                                                      runStageChangeAniamtion(kTopStage, stars - 1);
                                                  })}));
            }
        } else if (stars == 1) {
            // There is no stage below the first, so its last star simply goes. With 0 stars no
            // branch applies and nothing plays.
            if (stage == 1) {
                loseStar(kFirstSlotTag, delay);
            } else if (_box) {
                _box->runAction(Sequence::create({DelayTime::create(delay), CallFunc::create([this, stage] {
                                                      // Losing the last star drops a stage and fills its
                                                      // row: stage 6 with 1 star becomes stage 5 with all
                                                      // of its stars.
                                                      const int previous = std::min(stage - 1, kTopStage);
                                                      runStageChangeAniamtion(previous, StageStarRow::starsOf(previous));
                                                  })}));
            }
        }
    }
}

// Plays in three steps: the particles start at once, emblem and stars switch after 0.6 seconds,
// and the text changes 0.9 seconds later, after its blinking. Started with the usual delay of 1
// second, all of it is over after 2.5 seconds, well before the layer hides at 5.
void GameTournamentLayer::runStageChangeAniamtion(int stage, int stars) {
    if (!_box) return;
    _box->runAction(Sequence::create({
        CallFunc::create([this] {
            ParticleSystem* effect = ParticleSystem::create("GameTournamentLayer/particle_gt.plist");
            if (!effect) return;
            // The effect removes itself when it ends, so nothing has to keep a pointer to it.
            effect->setAutoRemoveOnFinish(true);
            const Vec2 row = _starRow ? _starRow->getPosition() : Vec2();
            effect->setPosition(Vec2(row.x, row.y + 80));
            _box->addChild(effect);
        }),
        DelayTime::create(0.6f),
        CallFunc::create([this, stage, stars] {
            setupEmblemSign(stage);
            setupStar(stars, StageStarRow::starsOf(stage));
            if (!_stageText) return;
            // Above stage 21 the star count follows the name, as the number is what changes there;
            // lower stages show the name alone. The text is captured by value because the callback
            // runs after this function has returned.
            const std::string text = StageStarRow::nameOf(stage) + (stage > 21 ? std::to_string(stars) : std::string());
            _stageText->runAction(Sequence::create({Blink::create(0.6f, 2), DelayTime::create(0.3f),
                                                    CallFunc::create([this, text] { _stageText->setString(text); })}));
        }),
    }));
}

void GameTournamentLayer::hideAnimation() {
    if (_box) _box->runAction(ScaleTo::create(0.3f, 0.1f));
    // The layer's own action takes it away, never a callback of a child's.
    runAction(Sequence::create({DelayTime::create(0.3f), Hide::create(), RemoveSelf::create()}));
}
