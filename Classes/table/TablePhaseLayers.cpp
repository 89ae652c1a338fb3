/*
 * Keeps a list of layers it does not own, without nulls or duplicates, and passes states on in
 * order.
 */
#include "TablePhaseLayers.h"

#include <algorithm>

#include "KZGameUpdateDelegate.h"

void TablePhaseLayers::add(KZGameUpdateDelegate* layer) {
    if (!layer || std::find(_layers.begin(), _layers.end(), layer) != _layers.end()) return;
    _layers.push_back(layer);
}

void TablePhaseLayers::tell(int state) const {
    for (KZGameUpdateDelegate* layer : _layers) layer->updateGameState(state);
}
