#pragma once

#include <string>

// The table's voice room: joins and leaves the room's channel and tells the
// phone-side voice kit who the speaker is. Process-wide, created on first use,
// never freed. Main thread only.
class AgoraVideoAndroidCenter {
public:
    static AgoraVideoAndroidCenter* getAgoraVideoCenter();

    // Joins `channel` as `uid`; returns whether the kit joined. Forgets the
    // last speaker, so the next changeClientRole always reaches the kit.
    bool joinChannel(const std::string& channel, int uid);
    // Tells the kit the speaker `uid` (seat + 1, 0 nobody) and whether the
    // local player is that speaker; the same speaker twice reaches it once.
    void changeClientRole(bool broadcaster, int uid);
    void closeChannel();

    int rememberedUid() const { return _uid; }

private:
    AgoraVideoAndroidCenter() = default;
    int _uid = 0;
};
