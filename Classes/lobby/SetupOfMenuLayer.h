#pragma once

#include "engine/Layer.h"

// The settings panel of the main menu: the music and effect switches (their
// state lives in MiMusic), close, and the log-out, which ends the player's
// login and makes a fresh login scene the only scene.
class SetupOfMenuLayer : public engine::Layer {
public:
    static const char* const kLayoutFile;

    static SetupOfMenuLayer* create();

    // Showing first redraws the switch signs from MiMusic.
    void setVisible(bool visible) override;
    void viewWillAppear();
    void setupBGMusicSwitch(bool on);
    void setupEffectSwitch(bool on);
    void logout();

    engine::Node* getRootNode() const { return _rootNode; }

protected:
    SetupOfMenuLayer();

private:
    void loadSubview();

    engine::Node* _rootNode = nullptr;
};
