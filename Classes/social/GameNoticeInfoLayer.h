#pragma once

#include <string>

#include "KZLayer.h"
#include "PanelTimelines.h"

// A board that shows one picture file of the application (the menu's
// watch-game and competition boards), opened and closed with its animations.
class GameNoticeInfoLayer : public KZLayer {
public:
    static const char* const kLayoutFile;

    static GameNoticeInfoLayer* createWithImage(const char* path);
    ~GameNoticeInfoLayer() override;

    void setupVisible(bool visible, bool animated);
    void loadSubview() override;

    const std::string& getImagePath() const { return _imagePath; }
    const PanelTimelines& getTimelines() const { return _timelines; }

private:
    GameNoticeInfoLayer() = default;

    engine::Node* _rootNode = nullptr;
    PanelTimelines _timelines;
    std::string _imagePath;
};
