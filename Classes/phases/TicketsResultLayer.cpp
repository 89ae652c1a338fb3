/*
 * Builds a hidden pool of heads once and, at each showing, places the ones the current vote needs.
 * loadSubview creates a voter head and a votee head for each seat plus one abstention sign, and
 * records the designer's geometry. viewWillAppear computes the tally from PlayerData, turns it
 * into a layout, sizes the scroll area and reveals the placed entries. viewDidDisappear hides the
 * whole pool, which the next showing relies on because it hides nothing itself.
 */
#include "TicketsResultLayer.h"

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

TicketsResultLayer* TicketsResultLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) TicketsResultLayer());
    if (!layer) return nullptr;
    layer->loadSubview();
    PhaseLayerFrame::logCreated("TicketsResultLayer");
    return layer;
}

TicketsResultLayer::~TicketsResultLayer() { engine::log("TicketsResultLayer 析构"); }

void TicketsResultLayer::loadSubview() {
    const char* file = "OutPersonTicketsLayer/OutPersonTicketsLayer.csb";
    _root = LayoutLoader::createNode(file);
    if (!_root) return;
    _scrollView = findNode<ui::ScrollView>(_root, "ScrollView_1");
    if (_scrollView) {
        _voterContainer = findNode(_scrollView, "voterJD");
        _voteeContainer = findNode(_scrollView, "voteeJD");
        // Kept, like the two container heights below, so that viewWillAppear can undo the
        // stretching done for a long board.
        _designInnerSize = _scrollView->getInnerContainerSize();
    }
    if (_voterContainer) _designVoterY = _voterContainer->getPositionY();
    if (_voteeContainer) _designVoteeY = _voteeContainer->getPositionY();
    for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) {
        Node* voter = PhaseHeads::createHead(seat);
        Node* votee = PhaseHeads::createHead(seat);
        // A seat gets both heads or neither. A skipped seat shifts the later ones down by one
        // index, which the size check in viewWillAppear catches.
        if (!voter || !votee) continue;
        // The tag is base plus seat: seat 3 has voter tag 533 and votee tag 563.
        voter->setTag(kVoterTagBase + seat);
        voter->setVisible(false);
        if (_voterContainer) _voterContainer->addChild(voter);
        _voterHeads.pushBack(voter);

        votee->setTag(kVoteeTagBase + seat);
        votee->setVisible(false);
        Sprite* arrow = Sprite::create("commonImage/showTicketSign_jiantou.png");
        arrow->setPosition(100.f, 0.f);
        votee->addChild(arrow);
        if (_voteeContainer) _voteeContainer->addChild(votee);
        _voteeEntries.pushBack(votee);
    }
    Sprite* abstain = Sprite::create("commonImage/showTicketSign_qipiao.png");
    abstain->setTag(kAbstainTag);
    abstain->setVisible(false);
    Sprite* arrow = Sprite::create("commonImage/showTicketSign_jiantou.png");
    arrow->setAnchorPoint(Vec2(0.5f, 0.5f));
    arrow->setPosition(155.f, 55.f);
    abstain->addChild(arrow);
    if (_voteeContainer) _voteeContainer->addChild(abstain);
    // Has to be added after the seat loop, because the layout addresses the sign by kAbstainEntry,
    // the index that follows the last seat.
    _voteeEntries.pushBack(abstain);

    _timeline = LayoutLoader::createTimeline(file);
    if (_timeline) _root->runAction(_timeline);
    addChild(_root);
}

void TicketsResultLayer::viewWillAppear() {
    // Computed before any check of the nodes, so getTally is current even when the board itself
    // cannot be drawn.
    _tally = VoteTally::exileVote(PlayerData::allPlayerSelect, PlayerData::allPlayerDie, PlayerData::nowDie1,
                                  PlayerData::sheriffId);
    VoteTally::Layout layout = VoteTally::layout(_tally.groups);

    if (_scrollView) _scrollView->setInnerContainerSize(_designInnerSize);
    if (_voterContainer) _voterContainer->setPositionY(_designVoterY);
    if (_voteeContainer) _voteeContainer->setPositionY(_designVoteeY);
    // Runs after the designer's size is restored. A board too tall for the view gets a taller
    // inner area, and both containers move to the same height so that each votee stays level with
    // its voters.
    if (_scrollView && VoteTally::needsScrolling(layout.rows, _scrollView->getContentSize().height)) {
        _scrollView->setClippingEnabled(true);
        _scrollView->setInnerContainerSize(Size(kContentWidth, VoteTally::scrollContentHeight(layout.rows)));
        float y = VoteTally::containerY(layout.rows);
        if (_voterContainer) _voterContainer->setPositionY(y);
        if (_voteeContainer) _voteeContainer->setPositionY(y);
    }

    // Heads sit in rows under the top of their containers: the votee at the
    // start of its group's row, its voters three to a row beside it.
    bool complete = _voterHeads.size() == static_cast<size_t>(PlayerData::SEAT_COUNT) &&
                    _voteeEntries.size() == static_cast<size_t>(VoteTally::kAbstainEntry + 1);
    // The places below use a seat number as an index. If seat 4 had no heads, seat 5 would sit at
    // index 4 and the board would show wrong players, so an incomplete pool shows none. A missing
    // designer file ends here too, with both lists empty.
    if (!complete) return;
    // Pictures are read again as the board shows: a head picture may have
    // arrived after the table was built.
    for (const VoteTally::Place& place : layout.votees) {
        Node* entry = _voteeEntries.at(place.entry);
        // The abstention sign is no seat and keeps its own picture, so it is not filled.
        if (place.entry != VoteTally::kAbstainEntry) PhaseHeads::fillHead(entry, place.entry);
        entry->setPosition(place.x, place.y);
        entry->setVisible(true);
    }
    for (const VoteTally::Place& place : layout.voters) {
        Node* head = _voterHeads.at(place.entry);
        PhaseHeads::fillHead(head, place.entry);
        head->setPosition(place.x, place.y);
        head->setVisible(true);
    }
}

void TicketsResultLayer::viewDidDisappear() {
    // Goes through the whole pool instead of the last layout, so no head of this board can remain
    // on the next one.
    for (Node* head : _voterHeads) head->setVisible(false);
    for (Node* entry : _voteeEntries) entry->setVisible(false);
}
