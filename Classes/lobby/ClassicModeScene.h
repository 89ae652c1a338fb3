#pragma once

#include "engine/Scene.h"

// A mode chooser of four buttons (tags 2001..2004): the first two start solo
// matching for the standard and the Bear 12-seat tables. No screen opens it.
class ClassicModeScene : public engine::Scene {
public:
    static ClassicModeScene* create();
    bool init() override;
    void loadSubview();

protected:
    ClassicModeScene() = default;

private:
    void choiceGameModeOnClicked(engine::Node* button);
    void backBtnOnClicked();

    engine::Node* _rootNode = nullptr;
};
