#include "TableLeave.h"

#include <string>

#include "MainMenuScene.h"
#include "PlayerData.h"
#include "TableRequests.h"
#include "TableVoiceRoom.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/textures/TextureCache.h"

void TableLeave::leave(engine::Node& table, std::initializer_list<const char*> scheduleKeys, bool quitVoice,
                       const TableVoiceRoom& voice, TableRequests& requests) {
    for (const char* key : scheduleKeys) table.unschedule(key);
    if (quitVoice) voice.quit();
    requests.closeConnect();
    engine::Director::getInstance()->replaceSceneStack(MainMenuScene::create());
    auto* textures = engine::TextureCache::getInstance();
    for (const std::string& picture : PlayerData::allPlayerImg) {
        if (!picture.empty() && picture != "nopic") textures->removeTextureForKey(picture);
    }
    PlayerData::resetAll();
}
