#pragma once

#include <functional>

#include "engine/Scene.h"
#include "engine/Vector.h"

class HeadBoxOfGameNode;

// The newer table layout with twelve seat heads and nothing else: no state
// machine, no schedule, no observer, and nothing is sent. No scene opens it;
// the playable standard table is MainGameS.
class MainGameScene : public engine::Scene {
public:
    static MainGameScene* create();
    ~MainGameScene() override;

    // The heads' tap callback: logs the tapped seat.
    void initHeadsClickedCallback();

    const engine::Vector<HeadBoxOfGameNode*>& getHeads() const { return heads; }
    engine::Node* getRootNode() const { return rootNode; }
    engine::Node* getHeadsLayer() const { return headsLayer; }

private:
    MainGameScene();
    void loadSubview();

    engine::Vector<HeadBoxOfGameNode*> heads;
    std::function<void(int)> headsClickedCallback;
    engine::Node* rootNode = nullptr;
    engine::Node* headsLayer = nullptr;
};
