#pragma once

#include <vector>

#include "KZScene.h"

class SnatchIdCardNode;
namespace engine {
namespace ui {
class Text;
}
}  // namespace engine

// The snatch stage before the roles are dealt: three role kinds (wolf,
// villager, god) to claim for diamonds, a 15 s countdown, then the table.
// One claim is in flight at a time: taps wait for the server's answer.
class SnatchIdentityScene : public KZScene {
public:
    static constexpr const char* kCheckKey = "schedule_checkIdentity";
    static constexpr const char* kTimeKey = "schedule_updateTime";
    static constexpr float kGiveUpSeconds = 5.0f;

    static SnatchIdentityScene* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void loadSubview();
    void snatchIdClicked(int index);

    const std::vector<SnatchIdCardNode*>& cards() const { return _cards; }
    bool isClaimPending() const { return _claimPending; }

protected:
    SnatchIdentityScene() = default;

private:
    void checkIdentity(float dt);
    void updateTime();

    engine::Node* _rootNode = nullptr;
    engine::ui::Text* _txt_time = nullptr;
    std::vector<SnatchIdCardNode*> _cards;
    int _countDown = 15;
    bool _claimPending = false;
    float _closedFor = 0;
};
