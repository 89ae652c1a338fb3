#pragma once

#include <functional>

#include "TableShape.h"
#include "VoteTally.h"
#include "engine/Vector.h"

namespace engine {
class Node;
}

// One tally board of a table (the sheriff election's, the exile vote's): a
// voter and a votee head per seat of the table in the panel's "ScrollView_1"
// under "voterJD" and "voteeJD", the abstention sign as the votee entry after
// the seats, laid out by VoteTally for the groups of one vote. Every table
// size (6, 9, 12 seats) uses it; the heads are made once, when the table is
// built, by the table's own head maker.
//
//     board.build(panel, shape, [this](int seat, int tag) { return makeHead(seat, tag); },
//                 {TableVoteBoard::kExileScrollWidth, TableVoteBoard::ShortTally::FitView});
//     board.hideHeads();
//     board.show(VoteTally::exileBoard(...).tally.groups);
class TableVoteBoard {
public:
    // A head for `seat`, tagged `tag`, hidden; null when it cannot be made.
    using HeadMaker = std::function<engine::Node*(int seat, int tag)>;

    static constexpr int kVoterTagBase = 530;  // + seat
    static constexpr int kVoteeTagBase = 560;  // + seat
    static constexpr int kAbstainTag = 575;
    // The exile board's content width when it scrolls; the sheriff board
    // keeps its view's width (0).
    static constexpr float kExileScrollWidth = 620.f;

    // What a tally that fits its view does to the content: the standard
    // table leaves it as the layout made it (clipping stays off); the variant
    // tables clip and fit the content to the view, the columns a margin
    // below its top.
    enum class ShortTally { LeaveContent, FitView };
    struct Fit {
        float scrollWidth = 0.f;  // 0: the view's own width
        ShortTally shortTally = ShortTally::LeaveContent;
    };

    // A panel without the scroll view or a column still gets its heads (they
    // then show nowhere); the board never fails on a broken layout.
    void build(engine::Node* panel, const TableShape& shape, const HeadMaker& makeHead, Fit fit);
    // The sheriff board of the standard table: the view's width, short tallies untouched.
    void build(engine::Node* panel, const TableShape& shape, const HeadMaker& makeHead);
    void hideHeads();
    // Hides nothing: call hideHeads() first so heads of no group stay hidden.
    // Groups and voters outside the table are left off the board.
    void show(const VoteTally::Groups& groups);

    const TableShape& shape() const { return _shape; }
    // Index = seat (the order the heads were made in), then the abstention sign.
    const engine::Vector<engine::Node*>& voterHeads() const { return _voters; }
    const engine::Vector<engine::Node*>& voteeHeads() const { return _votees; }

private:
    engine::Node* _panel = nullptr;
    TableShape _shape;
    Fit _fit;
    engine::Vector<engine::Node*> _voters;
    engine::Vector<engine::Node*> _votees;
};
