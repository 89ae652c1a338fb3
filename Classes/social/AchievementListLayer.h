#pragma once

#include "KZLayer.h"

namespace engine {
namespace ui {
class ListView;
class Text;
}  // namespace ui
}  // namespace engine

// The achievements: three per role, for 10, 50 and 100 wins, 27 in all. The
// server sends the wins per role; each role's row shows the tier it is in,
// and the title the number of achievements reached. The list is asked for
// once, when the layer is built, and redrawn whenever a new one arrives.
class AchievementListLayer : public KZLayer {
public:
    static const char* const kLayoutFile;
    static constexpr int kRoleCount = 9;
    static constexpr int kTotal = 27;

    static AchievementListLayer* create();
    ~AchievementListLayer() override;

    void loadSubview() override;
    void registerNotification();
    // Observer of a new list; the redraw waits for the main thread.
    void refreshAchievementList(engine::Ref* object);

    int getReachedCount() const { return _reachedCount; }

    // The tier a role with `wins` is in: 3 past 50 wins, 2 past 10, else 1.
    static int tierOf(int wins);
    // The wins the tier asks for: 10, 50, 100.
    static int targetOf(int tier);
    // Achievements reached with `wins`: 1 past 10 wins, 2 past 50, 3 at 100.
    static int reachedOf(int wins);

private:
    AchievementListLayer() = default;
    void redraw();

    engine::Node* _rootNode = nullptr;
    engine::ui::ListView* _listView = nullptr;
    engine::ui::Text* _titleText = nullptr;
    int _reachedCount = 0;
};
