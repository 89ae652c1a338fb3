#pragma once

#include <string>
#include <vector>

// Stand-in for the phone-side voice kit (static methods of the app's voice
// class: "joinChannel" (Ljava/lang/String;I)Z, "changeClientRole" (ZI)V and
// "closeChannel" ()V). On the phone these reach the voice SDK; here every call
// is recorded so that tests and the desktop host can see what the game asked
// for. Safe from any thread.
class VoiceKit {
public:
    static bool joinChannel(const std::string& channel, int uid);
    static void changeClientRole(bool broadcaster, int uid);
    static void closeChannel();

    // ---- the stand-in's own side
    // Every call made, as "name(arg,arg)" ("joinChannel(channel_7,3)",
    // "changeClientRole(true,3)", "closeChannel()"), in order.
    static std::vector<std::string> calls();
    // What the next joinChannel answers (true until changed).
    static void setJoinAnswer(bool joined);
    static void reset();
};
