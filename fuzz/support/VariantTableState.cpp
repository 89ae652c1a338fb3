/*
 * Plays a running table scene on top of the PlayerData model and judges each message by what the
 * scene makes of it. A reset tears down the last scene with its caches, then builds and runs a new
 * one. After a message the base class's checkAfter calls takeGifts, which here moves the director
 * on by one poll tick, and the checks of the scene follow. _scene is usable only from a reset to
 * the next tearDown; write and checkAfter read through it without a test.
 */
#include "support/VariantTableState.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "GameNetControlOfBear.h"
#include "GameNetControlOfProphet.h"
#include "HeadBoxOfGameNode.h"
#include "LocalStateData.h"
#include "MiMusic.h"
#include "PlayerData.h"
#include "UserData.h"
#include "VariantTableScene.h"
#include "WidgetLookup.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/Scheduler.h"
#include "engine/textures/AnimationCache.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "support/FuzzCheck.h"

namespace fuzzing {

namespace {

// One tick of the table's poll.
constexpr float kPollTick = 0.1f;

// The seat numbers a node shows: a seat-number picture, a text's "N号"
// ("seat N"), a seat's number text (the dying wolf's, the night's victim's).
// Numbers as the players read them, 1-based.
void seatNumbersShown(const engine::Node* node, std::vector<int>& out) {
    // The number is read from the file name: "mgs_number_7.png" gives 7, as atoi stops at the
    // first character that is no digit. rfind takes the last match, so a folder of a similar name
    // does not mislead it.
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
        static const std::string prefix = "mgs_number_";
        const std::string& file = sprite->getTextureName();
        const size_t at = file.rfind(prefix);
        if (at != std::string::npos) out.push_back(std::atoi(file.c_str() + at + prefix.size()));
    }
    if (const auto* text = dynamic_cast<const engine::ui::Text*>(node)) {
        static const std::string seatWord = "号";
        const std::string& value = text->getString();
        // A bare number counts as a seat only in texts of these two names; in other texts it needs
        // the seat word after it.
        const bool seatNumber = text->getName() == "txt_number" || text->getName() == "txt_deadNumber";
        if (seatNumber && !value.empty() && value.find_first_not_of("0123456789") == std::string::npos) {
            out.push_back(std::atoi(value.c_str()));
        }
        for (size_t at = value.find(seatWord); at != std::string::npos; at = value.find(seatWord, at + 1)) {
            // Walks back from the seat word over the digits before it. In "10号" at is 2 and digits
            // goes down to 0, which gives 10; a seat word without digits before it adds nothing.
            size_t digits = at;
            while (digits > 0 && value[digits - 1] >= '0' && value[digits - 1] <= '9') --digits;
            if (digits < at) out.push_back(std::atoi(value.substr(digits, at - digits).c_str()));
        }
    }
}

// The first visible node that names a seat beyond `seats`, as a path of
// names; empty when there is none.
std::string seatBeyond(const engine::Node* node, int seats, const std::string& path) {
    // A hidden node ends the search for its children too, since they are not drawn either.
    if (!node->isVisible()) return {};
    const std::string here = path + "/" + (node->getName().empty() ? "?" : node->getName());
    std::vector<int> numbers;
    seatNumbersShown(node, numbers);
    for (int number : numbers) {
        if (number > seats) return here + " shows seat " + std::to_string(number);
    }
    for (const engine::Node* child : node->getChildren()) {
        // The path grows on the way down, so a find deep in the tree already names all its parents
        // and is returned as it is.
        std::string found = seatBeyond(child, seats, here);
        if (!found.empty()) return found;
    }
    return {};
}

}  // namespace

void VariantTableState::tearDown() {
    // The scene went with the director's reset; what it loaded goes with the
    // caches, so a fresh table holds what the first one held.
    _scene = nullptr;
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::AnimationCache::getInstance()->removeAllAnimations();
    engine::AudioEngine::getInstance()->reset();
    MiMusic::resetInstance();
    WidgetLookup::clearMisses();
    // The base reset is reached only here: reset() gets it through tearDown, and without it a new
    // scene would start on the last run's PlayerData.
    TableState::reset();
}

void VariantTableState::reset() {
    tearDown();
    UserData::money = 0;
    UserData::miTime = 60;
    // Rules and ports are process-wide, and another model may have set its own rules, so they are
    // put in place before the table is built.
    LocalStateData::setupGameRulesOfNoArena(_table.rulesType);
    // No server: the table's rejoin every 2 s finds no port and opens nothing.
    GameNetControlOfBear::freePlayPort = 0;
    GameNetControlOfProphet::freePlayPort = 0;
    _scene = _table.create();
    FUZZ_CHECK(_scene != nullptr, std::string(_table.name) + " could not be built");
    engine::Director::getInstance()->runWithScene(_scene);
}

// The game state is written twice, from PlayerData by the base and as the scene holds it, so a
// scene that lags behind shows up in the state.
void VariantTableState::write(StateSink& o) const {
    TableState::write(o);
    o("scene.gameState", _scene->gameState())("scene.stateTime", _scene->stateTime());
    o("scene.showDay", _scene->showDay());
}

void VariantTableState::takeGifts(std::string& trace) {
    auto* director = engine::Director::getInstance();
    auto* scheduler = director->getScheduler();
    director->mainLoop(kPollTick);
    // These frames pass 0 seconds, so queued steps run without moving the countdowns on. The loop
    // ends as soon as nothing waits, and after two frames at the latest.
    for (int frame = 0; frame < settleFrames() && scheduler->pendingMainThreadFunctions() > 0; ++frame) {
        director->mainLoop(0);
    }
    FUZZ_CHECK(scheduler->pendingMainThreadFunctions() == 0, "the table's tick left main-thread work queued");
    FUZZ_CHECK(PlayerData::receivedGiftContainer.empty(),
               "the table's poll left " + std::to_string(PlayerData::receivedGiftContainer.size()) + " thrown gifts");
    // Lands in the trace after the message's gift line and before its lobby and notification
    // lines.
    trace += "state:" + std::to_string(_scene->gameState()) + "\n";
}

void VariantTableState::checkAfter(const DecodedMessage& message, std::string& trace) {
    // Has to come first, because it drives the scene through takeGifts. Before that the scene has
    // not yet seen the state the message named, and the comparison below would fail.
    TableState::checkAfter(message, trace);
    FUZZ_CHECK(engine::Director::getInstance()->getRunningScene() == _scene,
               std::string(_table.name) + " is no longer the running scene");
    FUZZ_CHECK(_scene->gameState() == PlayerData::gameState,
               "the table is in state " + std::to_string(_scene->gameState()) + ", the server named " +
                   std::to_string(PlayerData::gameState));
    FUZZ_CHECK(_scene->seats() == _table.seats && int(_scene->heads().size()) == _table.seats,
               std::string(_table.name) + " has " + std::to_string(_scene->heads().size()) + " heads");
    // Asks beyond the table's own seats on purpose: with 6 seats, 0 to 5 must have a head and 6
    // onwards must give null.
    for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) {
        const bool own = seat < _table.seats;
        FUZZ_CHECK((_scene->head(seat) != nullptr) == own, "head of seat " + std::to_string(seat));
    }
    const std::string beyond = seatBeyond(_scene, _table.seats, "");
    FUZZ_CHECK(beyond.empty(), beyond);
}

}  // namespace fuzzing
