#pragma once

#include <string>

#include "engine/Scene.h"
#include "engine/ui/Widget.h"

namespace engine {
class Node;
class Timeline;
}  // namespace engine

class RoleIntroduceLayer;

// The tutorial the menu pushes: four topics; the role introductions open
// their own layer, the three text topics show two long pictures stacked in a
// scrolling page. Local pictures only; its back button pops it.
class CourseExplainScene : public engine::Scene {
public:
    static CourseExplainScene* create();
    bool init() override;

    // Title over the page, then the two pictures one under the other, laid
    // out by their heights; shows the page.
    void showCourseInfoWithImage(const std::string& first, const std::string& second, const std::string& title);

    void roteIntroduceClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void gameFlowClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void gameTermClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void gameAdvancedClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::Node* getRootNode() const { return _rootNode; }
    RoleIntroduceLayer* getRoleIntroduceLayer() const { return _roleIntroduceLayer; }
    engine::Node* getInfoLayer() const { return _infoLayer; }
    engine::Timeline* getTimeline() const { return _timeline; }

protected:
    CourseExplainScene() = default;

private:
    void loadSubview();

    engine::Node* _rootNode = nullptr;
    RoleIntroduceLayer* _roleIntroduceLayer = nullptr;
    engine::Node* _infoLayer = nullptr;
    engine::Timeline* _timeline = nullptr;
};
