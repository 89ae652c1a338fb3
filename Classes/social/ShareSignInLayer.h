#pragma once

#include <memory>

#include "KZLayer.h"
#include "PanelTimelines.h"
#include "engine/Vector.h"

namespace engine {
namespace ui {
class Button;
}
}  // namespace engine

// The daily share reward over a seven-day cycle: seven day buttons and the
// completed badge. Only today's button is enabled, while today's share is
// still open; a successful share is reported to the lobby server, whose new
// sign-in state redraws the panel.
class ShareSignInLayer : public KZLayer {
public:
    static const char* const kLayoutFile;
    static constexpr int kDays = 7;

    static ShareSignInLayer* create();
    ~ShareSignInLayer() override;

    void setupVisible(bool visible, bool animated);
    void refreshShareSignInUI();
    // Observer of the sign-in state; the redraw waits for the main thread.
    void updateUserShareSignInInof(engine::Ref* object);

    void loadSubview() override;
    void registerNotification();
    void viewWillAppear() override { refreshShareSignInUI(); }

    // Days 1 to 7 at 0 to 6, the badge at 7.
    const engine::Vector<engine::ui::Button*>& getDayButtons() const { return _dayButtons; }
    const PanelTimelines& getTimelines() const { return _timelines; }

private:
    ShareSignInLayer() = default;
    void shareOnClicked();

    engine::Node* _rootNode = nullptr;
    engine::Vector<engine::ui::Button*> _dayButtons;
    PanelTimelines _timelines;
    // Whether a success of the current sign-in state was reported. Shared
    // with the share callback, which must not hold the panel itself.
    std::shared_ptr<bool> _successReported = std::make_shared<bool>(false);
};
