/*
 * Loads one designer file into separate show and hide timelines, then drives a panel's visibility
 * through them.
 */
#include "PanelTimelines.h"

#include "KZLayer.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"

void PanelTimelines::load(KZLayer* panel, engine::Node* root, const std::string& file) {
    if (!root) return;
    _show = engine::LayoutLoader::createTimeline(file);
    _hide = engine::LayoutLoader::createTimeline(file);
    if (_hide) {
        // Set on the hide timeline alone, so the show timeline does not carry the callback that
        // hides the panel.
        _hide->setLastFrameCallFunc([panel] { panel->setVisible(false); });
        root->runAction(_hide);
    }
    if (_show) root->runAction(_show);
}

void PanelTimelines::setupVisible(KZLayer* panel, bool visible, bool animated) {
    if (!animated) {
        panel->setVisible(visible);
        return;
    }
    if (visible) {
        // Shown first, since the animation would otherwise play on a hidden panel.
        panel->setVisible(true);
        if (_show) _show->play(kShowAnimation, false);
        return;
    }
    if (_hide) {
        _hide->play(kHideAnimation, false);
    } else {
        panel->setVisible(false);
    }
}
