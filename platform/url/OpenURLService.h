#pragma once

#include <string>
#include <vector>

// Stand-in for the phone's open-URL service (on the phone the system hands
// the link to the browser or the store app). Here every link asked for is
// recorded, so that tests and the desktop host can see what would have
// opened. Safe from any thread.
class OpenURLService {
public:
    // True when the link was handed over (here: any non-empty link).
    static bool openURL(const std::string& url);

    // ---- the stand-in's own side
    static std::vector<std::string> openedURLs();
    static void reset();
};
