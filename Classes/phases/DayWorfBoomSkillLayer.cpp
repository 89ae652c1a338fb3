/*
 * Shows which seat self-destructed, with its head picture and number. Each appearance takes the
 * seat from PlayerData::boomID and clears it, so one announcement is shown once.
 */
#include "DayWorfBoomSkillLayer.h"

#include <string>

#include "engine/Engine.h"
#include "KZImageView.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/UI.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/UI.h"
#include "PhaseHeads.h"
#include "PhaseLayerFrame.h"
#include "PlayerData.h"

using namespace engine;

DayWorfBoomSkillLayer* DayWorfBoomSkillLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) DayWorfBoomSkillLayer());
    if (!layer) return nullptr;
    layer->loadSubview();
    PhaseLayerFrame::logCreated("DayWorfBoomSkillLayer");
    return layer;
}

DayWorfBoomSkillLayer::~DayWorfBoomSkillLayer() { engine::log("DayWorfBoomSkillLayer 析构函数"); }

void DayWorfBoomSkillLayer::loadSubview() {
    _root = LayoutLoader::createNode("WorfBoomAnimationLayer/WorfBoomAnimationLayer.csb");
    // The head and number pointers are not looked up when the layout is missing; the direct uses
    // in viewWillAppear() test for that.
    if (!_root) return;
    addChild(_root);
    _headImage = findNode<KZImageView>(_root, "i_headImage");
    _headNumber = findNode<Sprite>(_root, "s_headNumber");
    _numberText = findNode<ui::Text>(_root, "txt_number");
}

void DayWorfBoomSkillLayer::viewWillAppear() {
    const int told = PlayerData::boomID;
    // -1 marks the announcement as consumed; a second appearance without a new one takes the
    // neutral branch below.
    PlayerData::boomID = -1;
    // Checks the announced seat against the table; a negative result means there is no seat to
    // show.
    const int seat = PhaseLayerFrame::seatAtTable(told, _seats);
    if (seat < 0) {
        // Nothing new to tell (already shown, or a seat outside the table):
        // a neutral head rather than an earlier self-destruction again.
        if (told != -1) engine::log("DayWorfBoomSkillLayer: seat %d is not at the table", told);
        PhaseHeads::showDefaultPicture(_headImage);
        if (_headNumber) _headNumber->setVisible(false);
        if (_numberText) _numberText->setString("");
        return;
    }
    PhaseHeads::showPicture(_headImage, seat);
    PhaseHeads::showNumber(_headNumber, seat);
    // Seats count from 0 internally but from 1 on screen, so seat 4 is shown as "5".
    if (_numberText) _numberText->setString(std::to_string(seat + 1));
}
