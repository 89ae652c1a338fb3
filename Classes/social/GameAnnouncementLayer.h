#pragma once

#include "KZLayer.h"

class KZImageView;
namespace engine {
class Texture2D;
namespace ui {
class Button;
}
}  // namespace engine

// An announcement board: one picture and a close button; the box pops open
// from a tenth of its size and shrinks away in 0.3 s.
class GameAnnouncementLayer : public KZLayer {
public:
    static const char* const kLayoutFile;
    static constexpr float kScaleSeconds = 0.3f;
    static constexpr float kClosedScale = 0.1f;

    // Shows `texture` (a downloaded announcement) in the board's picture;
    // null keeps the designer file's picture.
    static GameAnnouncementLayer* createWithTexture(engine::Texture2D* texture);
    ~GameAnnouncementLayer() override;

    void showLayer();
    void closeLayer();

    void loadSubview() override;
    void viewWillAppear() override { showLayer(); }
    void viewDidDisappear() override {}

    engine::Node* getBox() const { return _boxBg; }
    KZImageView* getAnnouncementImage() const { return _announcementImage; }

private:
    GameAnnouncementLayer() { loadSubview(); }

    engine::Node* _rootNode = nullptr;
    engine::Node* _boxBg = nullptr;
    KZImageView* _announcementImage = nullptr;
    engine::ui::Button* _closeButton = nullptr;
};
