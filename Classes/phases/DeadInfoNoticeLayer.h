#pragma once

#include "KZLayer.h"

namespace engine {
class Node;
class Timeline;
namespace ui {
class ImageView;
}
}  // namespace engine

// Who died: one head in the centre, two heads side by side, or the no-death
// picture. The table scene sets the seats and shows it; hiding clears it.
class DeadInfoNoticeLayer : public KZLayer {
public:
    static constexpr int kHeadTagBase = 660;

    static DeadInfoNoticeLayer* create();
    ~DeadInfoNoticeLayer() override;

    bool init() override;
    void loadSubview() override;
    void viewWillAppear() override;
    void viewDidAppear() override;
    void viewDidDisappear() override;

    // 0-based seats, -1 for none. A value outside -1..11 leaves its seat as it
    // was. Call it before showing the layer.
    DeadInfoNoticeLayer* setupDeadSeatId(int first, int second);

    int getFirstSeat() const { return _first; }
    int getSecondSeat() const { return _second; }
    engine::Timeline* getTimeline() const { return _timeline; }

private:
    DeadInfoNoticeLayer() = default;
    void fillHead(engine::Node* head, int seat);

    engine::Node* _root = nullptr;
    int _first = -1;
    int _second = -1;
    engine::Node* _centreHead = nullptr;
    engine::Node* _leftHead = nullptr;
    engine::Node* _rightHead = nullptr;
    engine::ui::ImageView* _noDeadInfo = nullptr;
    engine::Timeline* _timeline = nullptr;
};
