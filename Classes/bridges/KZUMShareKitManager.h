#pragma once

#include <functional>
#include <string>

// Opens the social SDK's share board (platform codes 1 and 2) with a text, a
// title, a picture and a link, and reports a successful share to the caller.
// Process-wide, created on first use, never freed. Main thread only: the SDK's
// result is moved onto the main thread before it reaches the callback.
class KZUMShareKitManager {
public:
    static KZUMShareKitManager* getManager();

    // Stores `callback` (replacing any earlier one) and opens the board. A null
    // text, title, picture or link counts as empty. The callback hears true
    // once the share succeeds; a failed or cancelled share calls nothing.
    void openShare(const char* text, const char* title, const char* imagePath, const char* link,
                   std::function<void(bool)> callback);
    // The SDK's result, on the main thread: status 200 calls the stored callback with true.
    void do_shareCallback(int platform, int stCode, const std::string& errorMsg);

private:
    KZUMShareKitManager() = default;
    std::function<void(bool)> _shareCallback;
};

// The result function handed to the SDK; runs on the SDK's thread.
void kzum_ashareCallback(int platform, int stCode, const std::string& errorMsg);
