#pragma once

#include "engine/Vector.h"

class GameGiftInfoModel;
class GameGiftShowLayer;
namespace engine {
class Node;
}

// The thrown gifts of one table over its per-seat gift displays. Each table
// (standard or variant, any seat count) owns one and calls tick() in its poll:
//
//     _gifts.buildDisplays(W::find(root, "n_gift"), seats);   // once, in the layout
//     _gifts.tick();                                           // every 0.1 s poll
//     _gifts.showOnlySpeaker(PlayerData::sayId);               // on a speaker change
//
// A display per seat, index = seat, hidden until its seat speaks. Gifts
// come from PlayerData's received-gift queue, which a receive thread fills and
// which is taken whole, so each thrown gift shows exactly once; a receiver
// outside the table's seats shows nothing.
class TableGiftDispatch {
public:
    TableGiftDispatch() = default;
    TableGiftDispatch(const TableGiftDispatch&) = delete;
    TableGiftDispatch& operator=(const TableGiftDispatch&) = delete;

    // One hidden display per seat under `holder` (kept by the dispatch when
    // `holder` is null, so the table still works without its layout).
    void buildDisplays(engine::Node* holder, int seats);

    // The poll's hand-over: the queued gifts, then a full redraw when the
    // table state asks for one (PlayerData::isRefreshAllGiftList).
    void tick();
    void show(const engine::Vector<GameGiftInfoModel*>& gifts);
    // A bad gift sticks at its grid cell, a good one flies into its slot, the
    // wiper plays and clears the bad gifts. A receiver outside the table or a
    // type without a way onto a display (the intelligent wiper, unknown
    // numbers) is skipped with a log line, and no item is made for it.
    void show(GameGiftInfoModel* gift);
    // Every display rebuilt from the table state's per-seat gift lists.
    void refreshAll();
    // Only the speaker's display is on show; -1 (nobody) hides them all.
    void showOnlySpeaker(int speaker);

    int seats() const { return _seats; }
    // The display of `seat`, or null outside the table.
    GameGiftShowLayer* display(int seat) const;
    const engine::Vector<GameGiftShowLayer*>& displays() const { return _displays; }

private:
    int _seats = 0;
    engine::Vector<GameGiftShowLayer*> _displays;  // index = seat; retained
};
