#include "GameTournamentLayer.h"

#include <new>

GameTournamentLayer* GameTournamentLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) GameTournamentLayer());
    if (!layer) return nullptr;
    layer->setName("GameTournamentLayer");
    return layer;
}
