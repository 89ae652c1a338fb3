#pragma once

#include <string>

#include "engine/Layer.h"

namespace engine {
class Node;
}

// Tells the player that a new version exists; its button opens the
// application's page in the app store. An optional update may be closed, a
// forced one may not. Nothing in the client opens it yet.
class GameUpdateAlertLayer : public engine::Layer {
public:
    static GameUpdateAlertLayer* createWithUpdateType(bool forcedUpdate);
    ~GameUpdateAlertLayer() override = default;
    bool init() override;
    void onEnter() override;

    // Kept for whoever opens the alert; the update button opens storeLink.
    virtual std::string getUpdateUrl() const { return _updateUrl; }
    virtual void setUpdateUrl(const std::string& url) { _updateUrl = url; }
    virtual bool getForcedUpdate() const { return _forcedUpdate; }

    engine::Node* getRootNode() const { return _rootNode; }

    // The application's page in the app store.
    static std::string storeLink;
    static const char* const kDefaultStoreLink;
    static constexpr float kPopTime = 0.2f;
    static constexpr float kFoldedScale = 0.1f;

protected:
    explicit GameUpdateAlertLayer(bool forcedUpdate) : _forcedUpdate(forcedUpdate) {}

private:
    std::string _updateUrl;
    bool _forcedUpdate;
    engine::Node* _rootNode = nullptr;
    engine::Node* _box = nullptr;
};
