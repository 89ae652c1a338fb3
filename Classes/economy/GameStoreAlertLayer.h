#pragma once

#include "KZLayer.h"

namespace engine {
class Node;
}

// The small recharge dialog of a table: the six diamond packages of the store,
// paid through the aggregator SDK. Shown by the table when the diamonds do not
// cover a gift; it closes itself with its close button or its background.
class GameStoreAlertLayer : public KZLayer {
public:
    bool init() override;
    static GameStoreAlertLayer* create();
    ~GameStoreAlertLayer() override = default;

    void loadSubview() override;
    void viewWillAppear() override {}
    void viewDidDisappear() override {}

    // Pays for package 1 to 6; any other index does nothing. The alert stays
    // open.
    void payClickedCallback(int index);

    engine::Node* getRootNode() const { return _rootNode; }

    static constexpr int kPackageTagBase = 1000;

protected:
    GameStoreAlertLayer() = default;

private:
    engine::Node* _rootNode = nullptr;
};
