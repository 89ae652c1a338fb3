#pragma once

#include <string>

class KZLayer;
namespace engine {
class Node;
class Timeline;
}  // namespace engine

// The two animations of a panel's designer file, "showAnimation" and
// "hideAnimation", each on a timeline of its own run on the panel's root; the
// hide animation's last frame hides the panel. Without a root or a timeline
// the panel shows and hides at once.
class PanelTimelines {
public:
    static constexpr const char* kShowAnimation = "showAnimation";
    static constexpr const char* kHideAnimation = "hideAnimation";

    // Loads both timelines of `file` onto `root`, which the panel holds.
    void load(KZLayer* panel, engine::Node* root, const std::string& file);

    // Not animated: the visibility at once. Animated and visible: shown, then
    // the show animation plays once. Animated and hidden: the hide animation
    // plays once and its last frame hides the panel.
    void setupVisible(KZLayer* panel, bool visible, bool animated);

    engine::Timeline* showTimeline() const { return _show; }
    engine::Timeline* hideTimeline() const { return _hide; }

private:
    // Owned by the root's actions, which live as long as the root.
    engine::Timeline* _show = nullptr;
    engine::Timeline* _hide = nullptr;
};
