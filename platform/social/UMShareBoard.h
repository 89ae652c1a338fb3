#pragma once

#include <string>
#include <vector>

// Stand-in for the social SDK's share board. On the phone it opens the board
// of the given platforms and later calls the result function, on a thread of
// its own, with the platform, a status code (200: shared) and an error text.
// Here every request is recorded, and the test or the desktop host plays the
// user by finishing the last share. Safe from any thread.
class UMShareBoard {
public:
    using ResultFunction = void (*)(int platform, int stCode, const std::string& errorMsg);

    struct Request {
        std::vector<int> platforms;
        std::string text;
        std::string title;
        std::string image;
        std::string link;
    };

    static void openShare(const std::vector<int>& platforms, const std::string& text, const std::string& title,
                          const std::string& image, const std::string& link, ResultFunction result);

    // ---- the stand-in's own side
    static std::vector<Request> requests();
    // Calls the result function of the last opened share on the calling
    // thread; false when no share was opened.
    static bool finishShare(int platform, int stCode, const std::string& errorMsg);
    static void reset();
};
