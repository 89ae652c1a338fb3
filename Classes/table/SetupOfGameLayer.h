#pragma once

#include <functional>

#include "engine/Layer.h"

// The settings panel of a table: music and effect switches, quitting the
// running game, closing the panel. It knows nothing of the table: quitting
// calls the function the table installs. The switches live in MiMusic.
class SetupOfGameLayer : public engine::Layer {
public:
    static SetupOfGameLayer* create();
    ~SetupOfGameLayer() override;

    void setupQuiteGameBtnClickedCallback(const std::function<void()>& callback);
    void setupBGMusicSwitch(bool on);
    void setupEffectSwitch(bool on);
    // Showing first redraws the switch signs from MiMusic.
    void setVisible(bool visible) override;

private:
    SetupOfGameLayer();
    void loadSubview();

    engine::Node* rootNode = nullptr;
    std::function<void()> quitGameCallback;
};
