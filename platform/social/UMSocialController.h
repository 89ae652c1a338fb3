#pragma once

#include <map>
#include <string>
#include <vector>

// Stand-in for the social SDK's authorisation controller. On the phone it
// asks the platform's app (WeChat is platform 1) to authorise the player, or
// deletes that authorisation, and later calls the result function on a thread
// of its own with the platform, a status code (200 done, 0 error, -1
// cancelled) and the platform's data as texts. Here each request is recorded
// and the test or the desktop host answers the last one. Safe from any thread.
class UMSocialController {
public:
    using Data = std::map<std::string, std::string>;
    using ResultFunction = void (*)(int platform, int code, const Data& data);

    static void authorize(int platform, ResultFunction result);
    static void deleteAuthorization(int platform, ResultFunction result);

    // ---- the stand-in's own side
    // Every request, as "authorize 1" or "deleteAuthorization 1", in order.
    static std::vector<std::string> requests();
    // Calls the result function of the last authorisation (or deletion) on
    // the calling thread; false when none was asked for.
    static bool finishAuthorize(int platform, int code, const Data& data);
    static bool finishDeleteAuthorization(int platform, int code);
    static void reset();
};
