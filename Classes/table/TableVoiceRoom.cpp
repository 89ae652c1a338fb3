#include "TableVoiceRoom.h"

#include <string>

#include "AgoraVideoAndroidCenter.h"
#include "PlayerData.h"

void TableVoiceRoom::enter() const {
    if (auto* voice = AgoraVideoAndroidCenter::getAgoraVideoCenter()) {
        voice->joinChannel("channel_" + std::to_string(PlayerData::roomID), PlayerData::selfSeatId + 1);
    }
}

void TableVoiceRoom::quit() const {
    if (auto* voice = AgoraVideoAndroidCenter::getAgoraVideoCenter()) voice->closeChannel();
}

void TableVoiceRoom::followSpeaker() const {
    const bool speaking = PlayerData::isSeat(PlayerData::sayId) && PlayerData::selfSeatId == PlayerData::sayId;
    const int uid = PlayerData::isSeat(PlayerData::sayId) ? PlayerData::sayId + 1 : 0;
    if (auto* voice = AgoraVideoAndroidCenter::getAgoraVideoCenter()) voice->changeClientRole(speaking, uid);
}
