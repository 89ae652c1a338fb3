#pragma once

#include <string>

#include "KZLayer.h"
#include "engine/Vector.h"

class ExchangeRecordLayer;
namespace engine {
namespace ui {
class Button;
class Text;
class TextField;
}  // namespace ui
}  // namespace engine

// The premium-currency exchange: the balance, the user id and the bound
// Alipay account, the binding panel, five fixed amounts and the exchange
// request, and the list of past exchanges. Each showing asks the lobby for
// the balance and the records again.
class ExchangeRMBLayer : public KZLayer {
public:
    static const char* const kLayoutFile;
    static const char* const kBindingLayoutFile;
    static constexpr int kAmountCount = 5;
    static constexpr int kAmountTagBase = 1000;

    static ExchangeRMBLayer* create();
    bool init() override;

    void loadSubview() override;
    void registerNotification();
    void viewWillAppear() override;
    void viewDidDisappear() override;

    // Chooses amount button `index` (0..4); -1 clears the choice.
    void selectedBtnClicked(int index);
    void refreshUI();
    void refreshUserTolvaBiInfo(engine::Ref* object);

    // The premium currency of amount button `index`; 500 for any other index.
    static int amountForIndex(int index);
    // Whether an account text names a bound account ("no" is the server's none).
    static bool isAccountBound(const std::string& account);
    // The exchange button's rule: an amount chosen, covered by the balance, and
    // an account bound.
    static bool canExchange(int selectedIndex, int balance, const std::string& account);

    int getSelectedIndex() const { return _selectedIndex; }
    engine::Node* getRootNode() const { return _rootNode; }
    engine::Node* getBindingLayer() const { return _bindingLayer; }
    ExchangeRecordLayer* getRecordLayer() const { return _recordLayer; }

private:
    ExchangeRMBLayer() = default;
    void loadBindingLayer();
    void exchange();
    void bind();
    void updateBindButton();

    engine::Node* _rootNode = nullptr;
    engine::ui::Button* _btn_rules = nullptr;
    engine::ui::Button* _btn_record = nullptr;
    engine::ui::Text* _txt_binding = nullptr;
    engine::ui::Text* _txt_tvb = nullptr;
    engine::ui::Text* _txt_uid = nullptr;
    engine::ui::Button* _btn_bd = nullptr;
    engine::Vector<engine::ui::Button*> _amountButtons;
    engine::ui::Button* _btn_exchange = nullptr;
    engine::ui::Button* _btn_rulesLayerBG = nullptr;
    engine::Node* _bindingLayer = nullptr;
    engine::ui::TextField* _textField_1 = nullptr;
    engine::ui::TextField* _textField_2 = nullptr;
    engine::ui::Button* _bindingButton = nullptr;  // the binding panel's "btn_bd"
    ExchangeRecordLayer* _recordLayer = nullptr;
    int _selectedIndex = -1;
};
