/*
 * Announces one death, two deaths or none on a designer file that carries its own animation.
 * Loading builds up to three hidden heads and hides the no-death picture. The caller then sets the
 * seats, viewWillAppear decides from them what to reveal, and viewDidAppear adds the sound and the
 * animation. viewDidDisappear resets both seats and hides everything again, so seats have to be
 * set anew before each showing.
 */
#include "DeadInfoNoticeLayer.h"

#include <new>
#include <string>

#include "engine/Engine.h"
#include "MiMusic.h"
#include "PhaseHeads.h"
#include "PhaseLayerFrame.h"
#include "PlayerData.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/ImageView.h"

using namespace engine;

namespace {
// -1 must pass as well as real seats, because it is how a caller clears a seat.
bool isSeatOrNobody(int seat) { return seat == -1 || PlayerData::isSeat(seat); }
}  // namespace

DeadInfoNoticeLayer* DeadInfoNoticeLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) DeadInfoNoticeLayer());
    if (!layer) return nullptr;
    PhaseLayerFrame::logCreated("DeadInfoNoticeLayer");
    return layer;
}

DeadInfoNoticeLayer::~DeadInfoNoticeLayer() { engine::log("DeadInfoNoticeLayer 析构"); }

bool DeadInfoNoticeLayer::init() {
    if (!KZLayer::init()) return false;
    loadSubview();
    return true;
}

void DeadInfoNoticeLayer::loadSubview() {
    const std::string file = "DeadInfoLayer/DeadInfoLayer.csb";
    _root = LayoutLoader::createNode(file);
    _timeline = LayoutLoader::createTimeline(file);
    if (_root && _timeline) _root->runAction(_timeline);

    Node* container = findNode<Node>(_root, "s_deadHead");
    _noDeadInfo = findNode<ui::ImageView>(_root, "i_noDeadInfo");
    if (_noDeadInfo) _noDeadInfo->setVisible(false);

    // Index 0 is the centre, 1 the left and 2 the right; the member assignments after the loop
    // depend on this order.
    const Vec2 places[3] = {Vec2(0, 0), Vec2(-70, 0), Vec2(70, 0)};
    Node* heads[3] = {nullptr, nullptr, nullptr};
    for (int i = 0; i < 3 && container; ++i) {
        Node* head = LayoutLoader::createNode(PhaseHeads::kHeadFile);
        // Heads not built stay null, which fillHead and viewDidDisappear both skip.
        if (!head) break;
        // Numbered 1 to 3 until a seat fills it.
        if (auto* number = findNode<Sprite>(head, "s_headNumber")) number->setTexture(PhaseHeads::numberPicture(i));
        if (auto* frame = findNode<Sprite>(head, "s_headKuang")) frame->setTexture("DeadInfoLayer/dil_deadHeadKuang.png");
        head->setTag(kHeadTagBase + i);
        head->setVisible(false);
        head->setPosition(places[i]);
        container->addChild(head);
        heads[i] = head;
    }
    _centreHead = heads[0];
    _leftHead = heads[1];
    _rightHead = heads[2];

    if (_root) addChild(_root);
}

DeadInfoNoticeLayer* DeadInfoNoticeLayer::setupDeadSeatId(int first, int second) {
    // Each seat is judged on its own: (3, 40) stores 3 as the first and keeps the former second.
    if (isSeatOrNobody(first)) _first = first;
    if (isSeatOrNobody(second)) _second = second;
    return this;
}

void DeadInfoNoticeLayer::fillHead(Node* head, int seat) {
    if (!head || !PlayerData::isSeat(seat)) return;
    head->setVisible(true);
    PhaseHeads::fillHead(head, seat);
}

void DeadInfoNoticeLayer::viewWillAppear() {
    if (_first == -1 && _second == -1) {
        if (_noDeadInfo) _noDeadInfo->setVisible(true);
    } else if (_first == _second || _second == -1) {
        // One seat given twice counts as one death, so (4, 4) and (4, -1) both show seat index 4
        // in the centre.
        fillHead(_centreHead, _first);
    } else if (_first == -1) {
        // A single death given second is still a death: it shows in the centre.
        fillHead(_centreHead, _second);
    } else {
        fillHead(_leftHead, _first);
        fillHead(_rightHead, _second);
    }
}

void DeadInfoNoticeLayer::viewDidAppear() {
    MiMusic::getInstrins()->showEffic(1);
    if (_timeline) _timeline->play("DeadInfoAnimation", false);
}

void DeadInfoNoticeLayer::viewDidDisappear() {
    _first = -1;
    _second = -1;
    if (_noDeadInfo) _noDeadInfo->setVisible(false);
    // viewWillAppear only reveals heads, so one left visible here would still stand beside those
    // of the next announcement.
    for (Node* head : {_centreHead, _leftHead, _rightHead}) {
        if (head) head->setVisible(false);
    }
}
