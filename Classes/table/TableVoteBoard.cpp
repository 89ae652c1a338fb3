/*
 * Makes the heads of a tally board and rearranges them for each vote. build() comes first, since
 * hideHeads() and show() work on the lists it fills. show() drops what lies outside the table, has
 * VoteTally lay out the rest, fits the scroll content if needed, then moves and reveals heads,
 * using each layout entry as the index into a list.
 */
#include "TableVoteBoard.h"

#include "WidgetLookup.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/ScrollView.h"

using W = WidgetLookup;

namespace {
const char* const kArrow = "commonImage/showTicketSign_jiantou.png";
const char* const kAbstainSign = "commonImage/showTicketSign_qipiao.png";

// A group of a seat outside the table, or a voter outside it, has no head
// here: on a smaller table its entry would name the abstention sign.
VoteTally::Groups onTable(const VoteTally::Groups& groups, const TableShape& shape) {
    VoteTally::Groups kept;
    for (const VoteTally::Group& group : groups) {
        if (!VoteTally::isVoteTarget(group.key, shape)) continue;
        VoteTally::Group seated{group.key, {}};
        for (int voter : group.voters) {
            if (shape.isSeat(voter)) seated.voters.push_back(voter);
        }
        // A group left without voters is dropped whole. At 6 seats, voters 2 and 7 leave just 2,
        // while voter 7 alone removes the group.
        if (!seated.voters.empty()) kept.push_back(seated);
    }
    return kept;
}

void place(const engine::Vector<engine::Node*>& heads, const VoteTally::Place& at) {
    if (engine::Node* head = heads.at(static_cast<size_t>(at.entry))) {
        head->setPosition(at.x, at.y);
        head->setVisible(true);
    }
}
}  // namespace

void TableVoteBoard::build(engine::Node* panel, const TableShape& shape, const HeadMaker& makeHead, Fit fit) {
    _panel = panel;
    _shape = shape;
    _fit = fit;
    _voters.clear();
    _votees.clear();
    engine::Node* scroll = W::find(panel, "ScrollView_1");
    engine::Node* voterHolder = W::find(scroll, "voterJD");
    engine::Node* voteeHolder = W::find(scroll, "voteeJD");
    for (int seat = 0; seat < shape.seats; ++seat) {
        engine::Node* voter = makeHead(seat, kVoterTagBase + seat);
        engine::Node* votee = makeHead(seat, kVoteeTagBase + seat);
        if (!voter || !votee) continue;
        if (auto* arrow = engine::Sprite::create(kArrow)) {
            arrow->setPosition(100, 0);
            votee->addChild(arrow);
        }
        if (voterHolder) voterHolder->addChild(voter);
        if (voteeHolder) voteeHolder->addChild(votee);
        _voters.pushBack(voter);
        _votees.pushBack(votee);
    }
    if (auto* abstain = engine::Sprite::create(kAbstainSign)) {
        abstain->setTag(kAbstainTag);
        // Stays hidden like the heads until place() reveals it for a vote with abstentions.
        abstain->setVisible(false);
        if (auto* arrow = engine::Sprite::create(kArrow)) {
            arrow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            arrow->setPosition(155, 55);
            abstain->addChild(arrow);
        }
        if (voteeHolder) voteeHolder->addChild(abstain);
        // Added after the seat loop because its position is its entry number: with 6 votee heads
        // in the list it lands at index 6.
        _votees.pushBack(abstain);
    }
}

void TableVoteBoard::build(engine::Node* panel, const TableShape& shape, const HeadMaker& makeHead) {
    build(panel, shape, makeHead, Fit{});
}

void TableVoteBoard::hideHeads() {
    for (engine::Node* head : _voters) head->setVisible(false);
    for (engine::Node* head : _votees) head->setVisible(false);
}

void TableVoteBoard::show(const VoteTally::Groups& groups) {
    auto* scroll = W::findAs<engine::ui::ScrollView>(_panel, "ScrollView_1");
    // Filtering comes before the layout, so the row count used for the content size below covers
    // only groups this table can show.
    const VoteTally::Layout layout = VoteTally::layout(onTable(groups, _shape), _shape);
    if (scroll) {
        const engine::Size view = scroll->getContentSize();
        const VoteTally::Content content =
            VoteTally::boardContent(layout.rows, view.width, view.height, _fit.scrollWidth);
        // Under LeaveContent a tally that needs no scrolling skips the whole block, touching
        // neither clipping, content size nor columns. FitView applies all three to every tally.
        if (content.scrolls || _fit.shortTally == ShortTally::FitView) {
            scroll->setClippingEnabled(true);
            scroll->setInnerContainerSize(engine::Size(content.width, content.height));
            // Both columns get the same Y, which keeps them level with each other.
            if (engine::Node* voterHolder = W::find(scroll, "voterJD")) voterHolder->setPositionY(content.columnsY);
            if (engine::Node* voteeHolder = W::find(scroll, "voteeJD")) voteeHolder->setPositionY(content.columnsY);
        }
    }
    for (const VoteTally::Place& at : layout.votees) {
        // The key serves the log only, where the sign appears as kAbstain; place() still needs the
        // raw entry as its index.
        const int key = at.entry == _shape.abstainEntry() ? VoteTally::kAbstain : at.entry;
        engine::log("--- %d  [%d]", key, at.row);
        place(_votees, at);
    }
    for (const VoteTally::Place& at : layout.voters) {
        engine::log("++++++ %d  [%d,%d]", at.entry, at.column, at.row);
        place(_voters, at);
    }
}
