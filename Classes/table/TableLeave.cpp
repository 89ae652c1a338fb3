/*
 * Takes a table down in a fixed order: schedules, voice, connection, scene stack, head textures
 * and, last, the table state.
 */
#include "TableLeave.h"

#include <string>

#include "MainMenuScene.h"
#include "PlayerData.h"
#include "TableRequests.h"
#include "TableVoiceRoom.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/textures/TextureCache.h"

void TableLeave::dropHeadTextures(const Heads& heads) {
    auto* textures = engine::TextureCache::getInstance();
    // Stops at the smaller of the two bounds. With 6 seats and keptSeat 2, seats 0, 1, 3, 4 and 5
    // are dropped.
    for (int seat = 0; seat < heads.shape.seats && seat < PlayerData::SEAT_COUNT; ++seat) {
        if (seat == heads.keptSeat) continue;
        const std::string& picture = PlayerData::allPlayerImg[seat];
        if (!picture.empty() && picture != "nopic") textures->removeTextureForKey(picture);
    }
}

void TableLeave::leave(engine::Node& table, std::initializer_list<const char*> scheduleKeys, bool quitVoice,
                       const TableVoiceRoom& voice, TableRequests& requests, const Heads& heads) {
    for (const char* key : scheduleKeys) table.unschedule(key);
    if (quitVoice) voice.quit();
    requests.closeConnect();
    engine::Director::getInstance()->replaceSceneStack(MainMenuScene::create());
    // Reads its texture keys from PlayerData, so it comes before the reset.
    dropHeadTextures(heads);
    PlayerData::resetAll();
}
