/*
 * Configures GameChatPanel as the full-width panel: layout file, schedule key, message limit and
 * row width go in through kTraits, the behaviour is inherited.
 */
#include "GameChatLayer.h"

#include <new>

#include "GameChatMsgCell.h"

namespace {
const GameChatPanel::Traits kTraits = {"GameChatLayer/GameChatLayer.csb", "schedule_GameChatMessage", 480,
                                       GameChatMsgCell::kFullWidth};
}

GameChatLayer::GameChatLayer() : GameChatPanel(kTraits) {}

GameChatLayer* GameChatLayer::create() { return engine::initAndAutorelease(new (std::nothrow) GameChatLayer()); }
