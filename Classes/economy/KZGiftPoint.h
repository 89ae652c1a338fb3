#pragma once

// A cell of the 100 by 100 grid over a seat's gift display: x counts columns
// from the left edge, y rows from the bottom edge, both from 0.
struct KZGiftPoint {
    KZGiftPoint(int x, int y) : x(x), y(y) {}

    int x;
    int y;
};
