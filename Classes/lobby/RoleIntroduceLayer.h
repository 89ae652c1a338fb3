#pragma once

#include <functional>
#include <string>
#include <vector>

#include "KZLayer.h"
#include "engine/Vector.h"

namespace engine {
class Node;
class Sprite;
namespace ui {
class Button;
class ScrollView;
}  // namespace ui
}  // namespace engine

// Introductions of the nine roles: a list of role buttons (tags 101 to 109),
// a large picture of the role that cross-fades when the role changes and a
// picture of its description that slides out and back in. Its pictures are
// loaded ahead in the background and dropped from the texture cache when it
// goes.
class RoleIntroduceLayer : public KZLayer {
public:
    static RoleIntroduceLayer* create();
    bool init() override;
    ~RoleIntroduceLayer() override;

    void loadSubview() override;
    void viewWillAppear() override {}
    void viewDidAppear() override {}
    void viewDidDisappear() override {}

    // Shows role `index` (0 to 8; anything else changes nothing), with the
    // cross-fade and the slide when animated, and disables its button.
    void setupIntroduce(int index, bool animated);
    // Scrolls the list so that the neighbours of button `index` are in view.
    void adjustScrollviewContentOffY(int index);

    int getSelectedIndex() const { return _selectedIndex; }
    engine::Node* getRootNode() const { return _rootNode; }
    engine::ui::ScrollView* getScrollView() const { return _scrollview; }
    engine::ui::Button* getRoleButton(int index) const;

    static constexpr int kRoleCount = 9;
    static constexpr int kFirstRoleTag = 101;
    static const char* const kRolePictures[kRoleCount];
    static const char* const kDescriptionPictures[kRoleCount];
    // Seconds.
    static constexpr float kFadeTime = 1.0f;
    static constexpr float kSlideTime = 0.4f;
    static constexpr float kScrollTime = 0.5f;

protected:
    RoleIntroduceLayer() = default;

private:
    std::vector<std::string> allPictures() const;

    engine::Node* _rootNode = nullptr;
    engine::Sprite* _s_roleImage = nullptr;
    engine::Sprite* _s_roleHideImage = nullptr;
    engine::Sprite* _s_roleTxt = nullptr;
    engine::ui::ScrollView* _scrollview = nullptr;
    std::function<void(engine::Ref*)> _roleButtonCallback;
    std::vector<std::string> _rolePictures;
    std::vector<std::string> _descriptionPictures;
    engine::Vector<engine::ui::Button*> _roleButtons;
    int _selectedIndex = 0;
};
