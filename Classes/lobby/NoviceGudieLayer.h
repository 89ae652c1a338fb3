#pragma once

#include <functional>

#include "KZLayer.h"
#include "engine/Vector.h"
#include "engine/ui/Widget.h"

namespace engine {
class Node;
namespace ui {
class Button;
class ImageView;
}  // namespace ui
}  // namespace engine

// The first-run guide: thirteen full pictures laid one over the other, each
// with its "next" button, and a "skip" button that moves as the pages change.
// Finishing or skipping calls the OK callback and hides the guide; hiding
// always brings it back to the first page. It knows nothing of the server.
class NoviceGudieLayer : public KZLayer {
public:
    static NoviceGudieLayer* create();
    bool init() override;

    void loadSubview() override;
    void viewWillAppear() override {}
    void viewDidDisappear() override;

    // Keeps a copy; an empty callback leaves the stored one.
    void setupOkCallback(const std::function<void()>& callback);
    // The OK callback (when set), then hidden.
    void completeNoviceGame();

    void nextBtnClickedCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void skipBtnClickedCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    int getPageIndex() const { return _pageIndex; }
    engine::Node* getRootNode() const { return _rootNode; }

    static constexpr int kPageCount = 13;

protected:
    NoviceGudieLayer() = default;

private:
    void showFirstPage();
    void placeSkipButton();

    engine::Node* _rootNode = nullptr;
    engine::ui::Button* _btn_skip = nullptr;
    engine::Vector<engine::ui::ImageView*> _pages;
    std::function<void()> _okCallback;
    int _pageIndex = 0;
};
