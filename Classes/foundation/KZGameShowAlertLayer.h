#pragma once

#include <string>

#include "KZLayer.h"
#include "PanelTimelines.h"

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine

// The award alert the main menu shows when the player was given or won
// diamonds. It appears with its show animation and, once closed, leaves its
// parent at the end of its hide animation.
class KZGameShowAlertLayer : public KZLayer {
public:
    static constexpr int kAwardZuanShi = 1001;
    static const char* const kLayoutFile;

    static KZGameShowAlertLayer* createAwardZuanShiAlert(int amount);

    void showAlertWithNumber(int amount);
    void show();
    void hide();
    void setupVisible(bool visible, bool animated);

    void loadSubview() override;
    void viewDidDisappear() override;

    int getAlertType() const { return _alertType; }
    engine::ui::Text* getNumberText() const { return _numberText; }

private:
    KZGameShowAlertLayer() = default;
    void closeBtnOnClicked();

    int _alertType = 0;
    engine::Node* _rootNode = nullptr;
    engine::ui::Text* _numberText = nullptr;
    PanelTimelines _timelines;
};
