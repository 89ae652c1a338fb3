#pragma once

#include <string>

// The table's voice room: joins and leaves the room's channel and tells the
// phone-side AgoraVideoKit who the speaker is. Process-wide, created on first
// use, never freed. Main thread only.
class AgoraVideoAndroidCenter {
public:
    // Null (and an assertion in the log) when the center cannot be allocated.
    static AgoraVideoAndroidCenter* getAgoraVideoCenter();

    // Joins `channelName` as `uid`; returns the kit's answer, false when the
    // kit could not be called. Forgets the last speaker, so the next
    // changeClientRole always reaches the kit.
    bool joinChannel(const char* channelName, int uid);
    bool joinChannel(const std::string& channelName, int uid) { return joinChannel(channelName.c_str(), uid); }
    // Tells the kit the speaker `speakerUid` (seat + 1, 0 nobody) and whether
    // the local player is that speaker. Only a new id reaches the kit: the
    // same id again is skipped whatever the flag says.
    void changeClientRole(bool isBroadcaster, int speakerUid);
    void muteCloseVideoStream(bool mute);
    // Leaves the channel; the next speaker reaches the kit even when the kit
    // could not be told.
    void closeChannel();

    int speakerUid() const { return _speakerUid; }

private:
    AgoraVideoAndroidCenter() = default;
    int _speakerUid = 0;
};
