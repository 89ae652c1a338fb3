#pragma once

#include "KZLayer.h"

namespace engine::ui {
class ListView;
}

// The global ranking: asked once when the layer is made, redrawn whenever
// the lobby reports a new one. The main menu keeps it, hidden and shown.
class RankingListLayer : public KZLayer {
public:
    static RankingListLayer* create();
    ~RankingListLayer() override;

    bool init() override;
    void loadSubview() override;
    void registerNotification();
    void refreshRankingList(engine::Ref* object);
    void toastOfAddFriendSuccess();

private:
    RankingListLayer() = default;
    void redraw();

    engine::Node* _root = nullptr;
    engine::ui::ListView* _list = nullptr;
};
