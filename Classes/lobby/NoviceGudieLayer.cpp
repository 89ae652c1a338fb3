/*
 * Steps through a stack of guide pictures with one page index. A press on "next" uncovers the next
 * picture and moves the skip button to suit it; "next" on the last page and "skip" on the others
 * end in the same finishing step. Going back to the first page resets the index, the button and
 * the visibility of the pictures together.
 */
#include "NoviceGudieLayer.h"

#include <new>
#include <string>

#include "WidgetLookup.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

using engine::ui::Widget;

namespace {
const engine::Vec2 kSkipRight(1155, 650);
const engine::Vec2 kSkipLeft(750, 650);
}  // namespace

NoviceGudieLayer* NoviceGudieLayer::create() { return engine::initAndAutorelease(new (std::nothrow) NoviceGudieLayer()); }

bool NoviceGudieLayer::init() {
    if (!KZLayer::init()) return false;
    _pageIndex = 0;
    loadSubview();
    return true;
}

// Without the layout the guide stays empty, yet init still succeeds.
void NoviceGudieLayer::loadSubview() {
    _rootNode = engine::LayoutLoader::createNode("NoviceGuideLayer/NoviceGuideLayer.csb");
    if (!_rootNode) return;
    for (int n = 1; n <= kPageCount; ++n) {
        auto* page = WidgetLookup::findAs<engine::ui::ImageView>(_rootNode, "i_guide_" + std::to_string(n));
        if (!page) continue;
        if (auto* next = WidgetLookup::findAs<engine::ui::Button>(page, "btn_next")) {
            next->addTouchEventListener([this](engine::Ref* sender, Widget::TouchEventType type) {
                nextBtnClickedCallback(sender, type);
            });
        }
        _pages.pushBack(page);
    }
    _btn_skip = WidgetLookup::findAs<engine::ui::Button>(_rootNode, "btn_skip");
    if (_btn_skip) {
        _btn_skip->addTouchEventListener([this](engine::Ref* sender, Widget::TouchEventType type) {
            skipBtnClickedCallback(sender, type);
        });
    }
    addChild(_rootNode);
    showFirstPage();
}

void NoviceGudieLayer::viewDidDisappear() { showFirstPage(); }

void NoviceGudieLayer::showFirstPage() {
    _pageIndex = 0;
    placeSkipButton();
    // Hides the pictures that earlier steps left visible beneath the current one; otherwise the
    // topmost of them would cover page 0.
    for (size_t i = 0; i < _pages.size(); ++i) _pages.at(i)->setVisible(i == 0);
}

void NoviceGudieLayer::setupOkCallback(const std::function<void()>& callback) {
    if (callback) _okCallback = callback;
}

// The callback runs first, while the guide is still shown and the page index still tells where the
// user stopped.
void NoviceGudieLayer::completeNoviceGame() {
    if (_okCallback) _okCallback();
    setVisible(false);
}

void NoviceGudieLayer::nextBtnClickedCallback(engine::Ref*, Widget::TouchEventType type) {
    // The listener is called for the other touch phases too; acting on ENDED alone makes one tap
    // one step.
    if (type != Widget::TouchEventType::ENDED) return;
    if (_pageIndex < 0 || _pageIndex >= kPageCount) return;
    // Indexes run from 0 to 12: "next" on 11 uncovers the last picture, "next" on 12 finishes.
    if (_pageIndex == kPageCount - 1) {
        completeNoviceGame();
        return;
    }
    ++_pageIndex;
    // The pages before it stay visible underneath.
    if (static_cast<size_t>(_pageIndex) < _pages.size()) _pages.at(_pageIndex)->setVisible(true);
    placeSkipButton();
}

void NoviceGudieLayer::skipBtnClickedCallback(engine::Ref*, Widget::TouchEventType type) {
    if (type == Widget::TouchEventType::ENDED) completeNoviceGame();
}

// The skip button stays clear of what each picture points at.
void NoviceGudieLayer::placeSkipButton() {
    if (!_btn_skip) return;
    switch (_pageIndex) {
        // The cases are indexes, so 11 stands for picture "i_guide_12".
        case 0: case 1: case 6: case 7: case 11:
            _btn_skip->setVisible(true);
            _btn_skip->setPosition(kSkipRight);
            break;
        case kPageCount - 1:
            // The last page offers only "next". The other cases show the button again, which
            // matters when the guide returns to its first page.
            _btn_skip->setVisible(false);
            break;
        default:
            _btn_skip->setVisible(true);
            _btn_skip->setPosition(kSkipLeft);
            break;
    }
}
