#pragma once

#include <functional>
#include <string>

#include "KZLayer.h"
#include "PanelTimelines.h"

class KZImageView;

// The game notice: one picture downloaded from the address the login server
// gave, on a board that opens and closes with its animations. Its creator
// hears when the player closes it.
class GameNoticeLayer : public KZLayer {
public:
    static const char* const kLayoutFile;

    static GameNoticeLayer* createWithImageUrl(const char* url);
    ~GameNoticeLayer() override;

    // An empty callback keeps the one set before.
    void setupOKClickCallback(const std::function<void()>& callback);
    void setupVisible(bool visible, bool animated);

    void loadSubview() override;
    void viewWillAppear() override {}
    void viewDidDisappear() override {}

    const std::string& getImageUrl() const { return _imageUrl; }
    KZImageView* getAnnouncementImage() const { return _announcementImage; }
    const PanelTimelines& getTimelines() const { return _timelines; }

private:
    GameNoticeLayer() = default;
    void closeBtnOnClicked();

    engine::Node* _rootNode = nullptr;
    std::string _imageUrl;
    KZImageView* _announcementImage = nullptr;
    PanelTimelines _timelines;
    std::function<void()> _closeCallback;
};
