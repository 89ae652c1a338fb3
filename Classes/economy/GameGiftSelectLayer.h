#pragma once

#include <functional>

#include "KZLayer.h"

namespace engine {
class Node;
namespace ui {
class PageView;
}
}  // namespace engine

// The gift panel of a table: three pages of gift buttons with their prices and
// three page dots. It throws nothing: a tap reports the button's gift index
// (1 to 10, catalogue order) and the table decides what happens.
class GameGiftSelectLayer : public KZLayer {
public:
    bool init() override;
    using ItemClickedCallback = std::function<void(engine::Ref* button, int index)>;

    static GameGiftSelectLayer* create();
    ~GameGiftSelectLayer() override = default;

    // Replaces any earlier callback.
    void setupPageViewBtnClickedCallback(const ItemClickedCallback& callback) { _callback = callback; }

    void loadSubview() override;
    void viewWillAppear() override {}
    void viewDidDisappear() override {}

    // The picker's rules are the table's (TablePlayRules::giftTypeOfPickerIndex
    // and giftPrice): a gift index to its type, a type to its price.
    static int giftTypeOfIndex(int index);
    static int priceOfGiftType(int type);

    engine::Node* getRootNode() const { return _rootNode; }
    engine::ui::PageView* getPageView() const { return _pageView; }

    static const char* const kLayoutFile;
    static constexpr int kFullOpacity = 255;
    static constexpr int kDimOpacity = 76;

protected:
    GameGiftSelectLayer() = default;

private:
    void showPageDot(int page);

    engine::Node* _rootNode = nullptr;
    engine::ui::PageView* _pageView = nullptr;
    engine::Node* _pageBar = nullptr;
    ItemClickedCallback _callback;
};
