#include "GameTournamentLayer.h"

#include <new>

GameTournamentLayer* GameTournamentLayer::create() {
    auto* layer = new (std::nothrow) GameTournamentLayer();
    if (layer && layer->init()) {
        layer->setName("GameTournamentLayer");
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}
