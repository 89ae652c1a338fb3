/*
 * Configures GameChatPanel as the narrow panel, with its own layout, a shorter bar message and
 * narrower rows; its schedule key differs from GameChatLayer's.
 */
#include "GameMinChatLayer.h"

#include <new>

#include "GameChatMsgCell.h"

namespace {
const GameChatPanel::Traits kTraits = {"GameChatLayer/GameMinChatLayer.csb", "schedule_GameMinChatMessage", 420,
                                       GameChatMsgCell::kMinWidth};
}

GameMinChatLayer::GameMinChatLayer() : GameChatPanel(kTraits) {}

GameMinChatLayer* GameMinChatLayer::create() {
    return engine::initAndAutorelease(new (std::nothrow) GameMinChatLayer());
}
