/*
 * Builds a table screen from two layout files and puts one seat head into each numbered slot of
 * the heads layer. Construction does all the work: the tap callback is made, the layouts are
 * loaded, then the seats are walked once. What the heads show is read from PlayerData at that
 * moment and is not refreshed here afterwards.
 */
#include "MainGameScene.h"

#include <new>
#include <string>

#include "HeadBoxOfGameNode.h"
#include "PlayerData.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"

namespace {
// Seats 6 to 11 sit on the right-hand half.
constexpr int kLastLeftSeat = 5;
}  // namespace

MainGameScene* MainGameScene::create() {
    auto* scene = engine::initAndAutorelease(new (std::nothrow) MainGameScene());
    if (!scene) return nullptr;
    engine::log("MainGameScene create success");
    return scene;
}

MainGameScene::MainGameScene() {
    // Must run before loadSubview, which hands this callback to the heads; in the other order they
    // would get an empty function.
    initHeadsClickedCallback();
    loadSubview();
}

MainGameScene::~MainGameScene() { engine::log("MainGameScene 析构"); }

void MainGameScene::initHeadsClickedCallback() {
    headsClickedCallback = [](int seatId) { engine::log("seatId == %d", seatId); };
}

// The identity a seat's sign shows to the local player: its own identity, a
// wolf it knows, a hidden one, or known to be good.
static int shownIdentity(int seat) {
    if (seat == PlayerData::selfSeatId) return PlayerData::selfIdentity;
    switch (PlayerData::playerIdentity[seat]) {
        case PlayerData::IDENTITY_WOLF: return PlayerData::IDENTITY_WOLF;
        case PlayerData::IDENTITY_HIDDEN: return PlayerData::IDENTITY_HIDDEN;
        // Any other stored value ends up as good, so a special role is not revealed.
        default: return PlayerData::IDENTITY_GOOD;
    }
}

void MainGameScene::loadSubview() {
    rootNode = engine::LayoutLoader::createNode("MainGameScene_New/MainGameScene.csb");
    if (rootNode) addChild(rootNode);
    headsLayer = engine::LayoutLoader::createNode("MainGameScene_New/HeadsOfGameLayer.csb");
    if (headsLayer) addChild(headsLayer, 10);

    for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) {
        HeadBoxOfGameNode* head =
            HeadBoxOfGameNode::createWithSeatId(seat, seat == PlayerData::selfSeatId, seat > kLastLeftSeat ? 1 : 0);
        if (!head) continue;
        head->setupHeadImage(PlayerData::allPlayerImg[seat]);
        head->setupIdentity(shownIdentity(seat));
        head->setupHeadBtnClickCallback(headsClickedCallback);
        // Slot names count from 1: seat 0 looks for n_headNode_1.
        engine::Node* slot = headsLayer ? engine::findNode(headsLayer, "n_headNode_" + std::to_string(seat + 1))
                                        : nullptr;
        if (slot) slot->addChild(head);
        // A head without a slot is still kept, but a failed one is skipped, so index equals seat
        // only when all were created.
        heads.pushBack(head);
    }
}
