#pragma once

// The way out of a screen that waits for a table that will not come (the
// reconnect loading scene, the snatch stage): the matching flags cleared and
// a new main menu as the only scene.
class MatchingReset {
public:
    static void clearMatchingState();
    static void backToMenu(const char* why);
};
