/*
 * Loads the three-page gift picker, writes a price on each button it finds and reports taps
 * through a callback. Pages, buttons and prices are matched by position, so the layout's node
 * names, the page sizes and the price list must stay in the same order. Turning a page only moves
 * the highlighted dot.
 */
#include "GameGiftSelectLayer.h"

#include <new>
#include <string>

#include "TablePlayRules.h"
#include "PayData.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

const char* const GameGiftSelectLayer::kLayoutFile = "GameGiftSelectLayer/GameGiftSelectLayer.csb";

namespace {
constexpr int kPageCount = 3;
// Button tags are 100 + the gift index.
constexpr int kTagBase = 100;
// Pages of 4, 4 and 2 buttons make the ten entries of the price list; changing one without the
// other would read past the array or leave prices out.
int buttonsOnPage(int page) { return page == kPageCount ? 2 : 4; }
}  // namespace

GameGiftSelectLayer* GameGiftSelectLayer::create() {
    return engine::initAndAutorelease(new (std::nothrow) GameGiftSelectLayer());
}

bool GameGiftSelectLayer::init() {
    if (!KZLayer::init()) return false;
    loadSubview();
    if (_rootNode) {
        const engine::Size& size = _rootNode->getContentSize();
        engine::log("baseNode->getContentSize()  = (%f,%f)", size.width, size.height);
        // The layer takes the size of its layout, so code that places the picker can use its
        // content size. Without a layout the size is left alone and init() still succeeds.
        setContentSize(size);
    }
    return true;
}

int GameGiftSelectLayer::giftTypeOfIndex(int index) { return TablePlayRules::giftTypeOfPickerIndex(index); }

int GameGiftSelectLayer::priceOfGiftType(int type) { return TablePlayRules::giftPrice(type); }

void GameGiftSelectLayer::loadSubview() {
    _rootNode = engine::LayoutLoader::createNode(kLayoutFile);
    if (!_rootNode) return;
    _pageView = engine::findNode<engine::ui::PageView>(_rootNode, "pageView");
    _pageBar = engine::findNode(_rootNode, "n_pageBar");

    // The prices as they stand now; the picker does not follow later changes.
    const int prices[] = {PayData::payGift_egg,  PayData::payGift_slipper, PayData::payGift_excrement,
                          PayData::payGift_junkbird, PayData::payGift_666, PayData::payGift_love,
                          PayData::payGift_husky, PayData::payGift_villa, PayData::payGift_wiper,
                          PayData::payGift_wiper2};
    int item = 0;
    for (int page = 1; page <= kPageCount; ++page) {
        engine::Node* pageNode = _pageView ? engine::findNode(_pageView, "page_" + std::to_string(page)) : nullptr;
        // The item number runs on across pages and also advances when a button is missing, so the
        // later prices stay on their own buttons. Button 3 of page 2 is item 6, the husky.
        for (int b = 1; b <= buttonsOnPage(page); ++b, ++item) {
            auto* button = pageNode ? engine::findNode<engine::ui::Button>(pageNode, "btn_item_" + std::to_string(b))
                                    : nullptr;
            if (!button) continue;
            button->addClickEventListener([this](engine::Ref* sender) {
                auto* pressed = static_cast<engine::ui::Button*>(sender);
                // The tag comes from the layout, as no code here sets it; a tag of 107 reports
                // index 7. The callback is looked up at the tap, so it may be set after loading.
                if (_callback) _callback(pressed, pressed->getTag() - kTagBase);
            });
            if (auto* price = engine::findNode<engine::ui::Text>(button, "txt_zs")) {
                price->setString(std::to_string(prices[item]));
            }
        }
    }
    if (_pageView) {
        _pageView->addEventListener([this](engine::Ref*, engine::ui::PageView::EventType type) {
            if (type != engine::ui::PageView::EventType::TURNING) return;
            // The page view counts from 0 while the dots are named from 1, so index 2 lights dot
            // 3.
            showPageDot(static_cast<int>(_pageView->getCurrentPageIndex()) + 1);
        });
    }
    // No turning event has come yet, so the first dot is lit by hand.
    showPageDot(1);
    addChild(_rootNode);
}

void GameGiftSelectLayer::showPageDot(int page) {
    if (!_pageBar) return;
    for (int dot = 1; dot <= kPageCount; ++dot) {
        if (engine::Node* sprite = engine::findNode(_pageBar, "s_pageBar_" + std::to_string(dot))) {
            sprite->setOpacity(dot == page ? kFullOpacity : kDimOpacity);
        }
    }
}
