#pragma once

namespace engine {
class Sprite;
struct Size;
}  // namespace engine

// The player's experience bar, as the profile and the main menu draw it: the
// left part of the bar's picture, as wide as the experience gathered within
// the level is of the experience that fills the bar at that level.
namespace ExperienceBar {

// The experience that fills the bar at `level`: column 2 of row level + 1 of
// the level table ("level.csv"); 0 when the table has no such row.
int experienceToFill(int level);

// fullWidth × exp / need in whole numbers, within [0, fullWidth]. A level
// without a next row (need 0 or less) draws the bar full.
int filledWidth(int fullWidth, int exp, int need);

// Shows the filled part of `bar`, measured against `fullSize` (the bar's size
// as loaded, so that every redraw scales from the whole bar).
void draw(engine::Sprite* bar, const engine::Size& fullSize, int exp, int level);

}  // namespace ExperienceBar
