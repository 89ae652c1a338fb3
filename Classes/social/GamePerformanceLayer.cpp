/*
 * Draws the record per role only when needed: a stale flag is raised from outside and spent at the
 * next appearance, when RoleRecord writes the texts under the scroll view found at load time. The
 * flag starts raised, so the first appearance draws too. The back button only hides the layer,
 * which keeps its texts for the next showing.
 */
#include "GamePerformanceLayer.h"

#include <new>

#include "RoleRecord.h"
#include "WidgetLookup.h"
#include "WinRate.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"

const char* const GamePerformanceLayer::kLayoutFile = "GamePerformanceLayer/GamePerformanceLayer.csb";

std::string getPerformanceWinRate(int wins, int games) { return WinRate::text(wins, games); }

GamePerformanceLayer* GamePerformanceLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) GamePerformanceLayer());
    if (!layer) return nullptr;
    layer->loadSubview();
    engine::log("GamePerformanceLayer create success");
    return layer;
}

GamePerformanceLayer::~GamePerformanceLayer() { engine::log("GamePerformanceLayer 析构"); }

void GamePerformanceLayer::loadSubview() {
    _rootNode = engine::LayoutLoader::createNode(kLayoutFile);
    if (!_rootNode) return;
    _scrollView = WidgetLookup::find(_rootNode, "scrollView");
    if (auto* back = WidgetLookup::findAs<engine::ui::Button>(_rootNode, "btn_back")) {
        back->addClickEventListener([this](engine::Ref*) { setVisible(false); });
    }
    addChild(_rootNode);
}

// Reappearing without a new updatePerformanceInfo() in between keeps the drawn texts, because the
// flag is cleared here.
void GamePerformanceLayer::viewWillAppear() {
    if (!_needsRefresh) return;
    _needsRefresh = 0;
    refreshPerformanceInfo();
}

void GamePerformanceLayer::refreshPerformanceInfo() { RoleRecord::draw(_scrollView); }
