#pragma once

#include "KZLayer.h"
#include "engine/Types.h"
#include "VoteTally.h"
#include "engine/Vector.h"

namespace engine {
class Node;
class Timeline;
namespace ui {
class ScrollView;
}
}  // namespace engine

// A vote board: each voted-for seat (or the abstention sign) followed by the
// heads of its voters, grouped and ordered like the exile tally. Its owner
// shows it with setVisible(true) once the votes are in, and hides it again.
class TicketsResultLayer : public KZLayer {
public:
    static constexpr int kVoterTagBase = 530;
    static constexpr int kVoteeTagBase = 560;
    static constexpr int kAbstainTag = 575;
    static constexpr float kContentWidth = 620.f;

    static TicketsResultLayer* create();
    ~TicketsResultLayer() override;

    void loadSubview() override;
    void viewWillAppear() override;
    void viewDidDisappear() override;

    // The tally shown since the layer was last made visible (groups, the
    // sheriff's support and whether the vote is tied).
    const VoteTally::Result& getTally() const { return _tally; }

private:
    TicketsResultLayer() = default;

    engine::Node* _root = nullptr;
    engine::ui::ScrollView* _scrollView = nullptr;
    engine::Node* _voterContainer = nullptr;
    engine::Node* _voteeContainer = nullptr;
    engine::Timeline* _timeline = nullptr;
    engine::Vector<engine::Node*> _voterHeads;   // index = seat
    engine::Vector<engine::Node*> _voteeEntries; // index = seat, then the abstention sign
    VoteTally::Result _tally;
    // The designer's geometry, restored before each board is laid out so a
    // long board does not leave its size to the next, shorter one.
    engine::Size _designInnerSize;
    float _designVoterY = 0.f;
    float _designVoteeY = 0.f;
};
