#pragma once

#include "KZNode.h"

namespace engine {
class Timeline;
}

// The animated microphone beside the seat of the player who speaks. Type 0
// sits on the left half of the table, type 1 on the right (mirrored).
class MicroPhoneOfGameNode : public KZNode {
public:
    static MicroPhoneOfGameNode* createWithType(int type);
    ~MicroPhoneOfGameNode() override;

    // Only 0 and 1 are accepted; any other value changes nothing.
    void setupType(int type);
    int getMarkType() const { return markType; }
    engine::Timeline* getTimeline() const { return timeline; }

    void loadSubview() override;
    void viewWillAppear() override;
    void viewDidDisappear() override;

private:
    MicroPhoneOfGameNode();

    int markType = 0;
    engine::Node* rootNode = nullptr;
    engine::Timeline* timeline = nullptr;
};
