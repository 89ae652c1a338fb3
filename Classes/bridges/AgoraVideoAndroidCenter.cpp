#include "AgoraVideoAndroidCenter.h"

#include "engine/Log.h"
#include "voice/VoiceKit.h"

AgoraVideoAndroidCenter* AgoraVideoAndroidCenter::getAgoraVideoCenter() {
    static AgoraVideoAndroidCenter* center = new AgoraVideoAndroidCenter();
    return center;
}

bool AgoraVideoAndroidCenter::joinChannel(const std::string& channel, int uid) {
    bool joined = VoiceKit::joinChannel(channel, uid);
    engine::log("查看加入房间的返回结果  %d", joined ? 1 : 0);
    _uid = -1;
    return joined;
}

void AgoraVideoAndroidCenter::changeClientRole(bool broadcaster, int uid) {
    if (uid == _uid) {
        engine::log("主播身份没有发生变化 %d", uid);
        return;
    }
    _uid = uid;
    VoiceKit::changeClientRole(broadcaster, uid);
    engine::log("切换主播啦------");
}

void AgoraVideoAndroidCenter::closeChannel() {
    VoiceKit::closeChannel();
    _uid = -1;
}
