/*
 * Writes a log line whenever a junk bird item is destroyed.
 */
#include "GameGiftItems.h"

#include "engine/Log.h"

GameGiftJunkBird::~GameGiftJunkBird() { engine::log("菜菜鸟~GameGiftJunkBird()"); }
