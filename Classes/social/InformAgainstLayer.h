#pragma once

#include <functional>
#include <string>

#include "engine/Layer.h"

namespace engine {
class Node;
class Ref;
namespace ui {
class Text;
}
}  // namespace engine

class InformAgainstUserInfoModel;
class KZImageView;

// The report dialog of the tables: a card with the player's head, name, games
// and win rate, and a panel of five reasons. It sends nothing itself: the
// chosen reason goes to the table's callback. Every hide resets the card, so
// the next player's card never shows the last one's data.
class InformAgainstLayer : public engine::Layer {
public:
    static InformAgainstLayer* create();
    ~InformAgainstLayer() override;

    bool init() override;

    void showInformAgainstLayerWithModel(InformAgainstUserInfoModel* model);
    void setupInformAgainstSuccessCallback(const std::function<void(int)>& callback);
    // Runs the hooks on every call, also when the visibility does not change.
    void setVisible(bool visible) override;

    void viewWillAppear() {}
    void viewDidDisappear() { resetLayer(); }
    void resetLayer();

    // 641 to 645 are the reasons 1 to 5; any other tag is none (-1).
    static int reasonOfTag(int tag);

    const std::string& getReportedUserId() const { return _userId; }

private:
    InformAgainstLayer() = default;
    void loadSubview();
    void informInfoTypeBtnClicked(engine::Ref* sender);

    std::string _userId;
    engine::Node* _card = nullptr;
    KZImageView* _head = nullptr;
    engine::ui::Text* _name = nullptr;
    engine::ui::Text* _games = nullptr;
    engine::ui::Text* _winRate = nullptr;
    engine::Node* _reasons = nullptr;
    std::function<void(int)> _reportCallback;
};
