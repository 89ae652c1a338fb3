/*
 * Forwards the table's voice calls to static methods of the Java class AgoraVideoKit and holds one
 * piece of state, the last speaker id, to filter repeated role changes. Joining and closing both
 * set that id to -1, so a speaker announced after either is sent again even if it is the same seat
 * as before.
 */
#include "AgoraVideoAndroidCenter.h"

#include <new>

#include "engine/Log.h"
#include "jni/JavaCalls.h"

namespace {
constexpr const char* kKit = "AgoraVideoKit";
}

AgoraVideoAndroidCenter* AgoraVideoAndroidCenter::getAgoraVideoCenter() {
    static AgoraVideoAndroidCenter* center = [] {
        auto* created = new (std::nothrow) AgoraVideoAndroidCenter();
        if (!created) engine::log("assert: %s: getAgoraVideoCenter could not allocate the center", __FILE__);
        return created;
    }();
    return center;
}

bool AgoraVideoAndroidCenter::joinChannel(const char* channelName, int uid) {
    const bool joined = jni::callStaticBoolean(kKit, "joinChannel", "(Ljava/lang/String;I)Z",
                                               {jni::JavaValue(channelName), jni::JavaValue(int32_t{uid})})
                            .value_or(false);
    engine::log("查看加入房间的返回结果  %d", joined ? 1 : 0);
    // Reset even when the join failed. It is -1 and not the initial 0 because 0 is a real
    // argument, meaning nobody speaks: after a join, changeClientRole(false, 0) differs from -1
    // and is sent, while a second 0 is skipped.
    _speakerUid = -1;
    return joined;
}

void AgoraVideoAndroidCenter::changeClientRole(bool isBroadcaster, int speakerUid) {
    if (speakerUid == _speakerUid) {
        engine::log("主播身份没有发生变化 %d", speakerUid);
        return;
    }
    _speakerUid = speakerUid;
    jni::callStaticVoid(kKit, "changeClientRole", "(ZI)V",
                        {jni::JavaValue(isBroadcaster), jni::JavaValue(int32_t{speakerUid})});
    engine::log("切换主播啦------");
}

void AgoraVideoAndroidCenter::muteCloseVideoStream(bool mute) {
    jni::callStaticVoid(kKit, "muteCloseVideoStream", "(Z)V", {jni::JavaValue(mute)});
    engine::log("是否关闭视频流-----%d", mute ? 1 : 0);
}

void AgoraVideoAndroidCenter::closeChannel() {
    jni::callStaticVoid(kKit, "closeChannel", "()V");
    _speakerUid = -1;
}
