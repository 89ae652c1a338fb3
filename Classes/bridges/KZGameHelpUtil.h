#pragma once

// The phone's back key. The phone side calls gameExitCallback (the native of
// its KZGameHelpUtil class) on its own thread; the exit goes to the
// aggregator SDK from the main thread, whose answer decides whether the game ends.
class KZGameHelpUtil {
public:
    static void gameExitCallback();
};
