/*
 * Builds the award alert from its designer layout and leaves showing and hiding to the timelines.
 * Both directions pass through setupVisible; the close button hides, and the disappear hook takes
 * the layer off its parent. The factory returns a hidden layer, so the caller has to add it to a
 * parent and then call show.
 */
#include "KZGameShowAlertLayer.h"

#include "KZHelpTool.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/UI.h"

using engine::ui::Widget;

const char* const KZGameShowAlertLayer::kLayoutFile = "AwardAlertLayer/AwardAlertLayer.csb";

KZGameShowAlertLayer* KZGameShowAlertLayer::createAwardZuanShiAlert(int amount) {
    auto* layer = new (std::nothrow) KZGameShowAlertLayer();
    if (!layer || !layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->_alertType = kAwardZuanShi;
    // Must come before the text is set, since it finds _numberText, and before the layer has a
    // parent: its setVisible(false) runs the disappear hook, which would detach the layer again.
    layer->loadSubview();
    if (layer->_numberText) layer->_numberText->setString(KZHelpTool::conversionBigUnit(amount));
    layer->autorelease();
    return layer;
}

void KZGameShowAlertLayer::loadSubview() {
    _rootNode = engine::LayoutLoader::createNode(kLayoutFile);
    // Hidden while it builds, so that the first show is a change and runs the hooks.
    setVisible(false);
    // Without the layout _numberText stays null, which is why each use of it is checked.
    if (!_rootNode) return;
    addChild(_rootNode);

    auto* box = engine::findNode(_rootNode, "s_box");
    if (box) {
        _numberText = engine::findNode<engine::ui::Text>(box, "txt_number");
        if (auto* close = engine::findNode<engine::ui::Button>(box, "btn_close")) {
            close->addTouchEventListener([this](engine::Ref*, Widget::TouchEventType type) {
                if (type == Widget::TouchEventType::ENDED) closeBtnOnClicked();
            });
        }
    }

    _timelines.load(this, _rootNode, kLayoutFile);
}

// The parent's reference may be the last one, so a caller that needs the layer after it was hidden
// must retain it.
void KZGameShowAlertLayer::viewDidDisappear() { removeFromParent(); }

void KZGameShowAlertLayer::showAlertWithNumber(int amount) {
    if (_numberText) _numberText->setString(KZHelpTool::conversionBigUnit(amount));
    show();
}

void KZGameShowAlertLayer::show() { setupVisible(true, true); }

void KZGameShowAlertLayer::hide() { setupVisible(false, true); }

void KZGameShowAlertLayer::setupVisible(bool visible, bool animated) { _timelines.setupVisible(this, visible, animated); }

void KZGameShowAlertLayer::closeBtnOnClicked() { hide(); }
