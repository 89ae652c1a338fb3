/*
 * Turns the table state into voice calls, shifting seats by one so that 0 can stand for no seat;
 * without a voice center the calls do nothing.
 */
#include "TableVoiceRoom.h"

#include <string>

#include "AgoraVideoAndroidCenter.h"
#include "PlayerData.h"

void TableVoiceRoom::enter() const {
    const int seat = _shape.isSeat(PlayerData::selfSeatId) ? PlayerData::selfSeatId : -1;
    if (auto* voice = AgoraVideoAndroidCenter::getAgoraVideoCenter()) {
        voice->joinChannel("channel_" + std::to_string(PlayerData::roomID), seat + 1);
    }
}

void TableVoiceRoom::quit() const {
    if (auto* voice = AgoraVideoAndroidCenter::getAgoraVideoCenter()) voice->closeChannel();
}

void TableVoiceRoom::followSpeaker() const {
    const bool speaker = _shape.isSeat(PlayerData::sayId);
    // Both conditions matter: at 6 seats a sayId of 8 gives uid 0 and no talking, even when
    // selfSeatId is 8.
    const bool speaking = speaker && PlayerData::selfSeatId == PlayerData::sayId;
    const int uid = speaker ? PlayerData::sayId + 1 : 0;
    if (auto* voice = AgoraVideoAndroidCenter::getAgoraVideoCenter()) voice->changeClientRole(speaking, uid);
}
