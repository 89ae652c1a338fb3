#pragma once

#include <functional>

#include "TableShape.h"

namespace engine {
class Node;
class Timeline;
}  // namespace engine

class TableVoteBoard;

// The two tally boards of a day and what follows them, the same at every
// table: the sheriff election's board, then the result panel eight seconds
// later (or at once with fewer than two candidates; the first tie of a table
// holds the board instead), and the exile vote's board, then the death
// notice eight seconds later (or at once when nobody voted and a seat died;
// a tie of a first vote holds the board). VoteTally decides; this shows.
namespace TableTallies {

constexpr float kTallySeconds = 8.0f;

// One board: its panel, the panel's timeline and the heads laid on it.
struct Board {
    engine::Node* root = nullptr;
    engine::Timeline* timeline = nullptr;
    TableVoteBoard* heads = nullptr;
};

// A board head of `seat` (number and picture from the table state), tagged
// `tag`, hidden: the heads' maker of every table's boards.
engine::Node* makeHead(int seat, int tag);

// The sheriff election's board in `scene`: `tieHeld` is set once the first
// tie held a board. "policeCallback" hides it and runs `showResult`.
void showSheriffBoard(engine::Node& scene, const Board& board, const TableShape& shape, bool& tieHeld,
                      const std::function<void()>& showResult);
// The result panel: the sheriff's head (tag 700 under "s_head"), or
// "s_nobody" when the table has no sheriff seat.
void showSheriffResult(engine::Node* panel, engine::Timeline* timeline, const TableShape& shape);
// The exile vote's board in `scene`; "dieCallback" hides it and runs
// `showNotice`. In every case the votes, the run-off marks and the run-off
// flag are cleared.
void showExileBoard(engine::Node& scene, const Board& board, const TableShape& shape,
                    const std::function<void()>& showNotice);

}  // namespace TableTallies
