#include "GameStoreAlertLayer.h"

#include <new>
#include <string>

#include "KZHelpTool.h"
#include "MiMusic.h"
#include "PayData.h"
#include "YJGameSDKManager.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {
struct Package {
    int unitPrice;
    const int* diamonds;
    const int* bonus;
    const std::string* productId;
};

// The store's packages, 1 to 6.
const Package kPackages[GameStoreAlertLayer::kPackageCount] = {
    {600, &PayData::rechargePID_1, &PayData::presentZSPID_1, &PayData::productID_1},
    {1800, &PayData::rechargePID_2, &PayData::presentZSPID_2, &PayData::productID_2},
    {5000, &PayData::rechargePID_3, &PayData::presentZSPID_3, &PayData::productID_3},
    {9800, &PayData::rechargePID_4, &PayData::presentZSPID_4, &PayData::productID_4},
    {23800, &PayData::rechargePID_5, &PayData::presentZSPID_5, &PayData::productID_5},
    {48800, &PayData::rechargePID_6, &PayData::presentZSPID_6, &PayData::productID_6},
};

// The icon and the amount centred together on x = 53 of the button, 7 apart.
void centreIconAndAmount(engine::Node* icon, engine::Node* amount) {
    if (!icon || !amount) return;
    constexpr float kCentre = 53;
    constexpr float kGap = 7;
    const float iconWidth = icon->getContentSize().width;
    const float textWidth = amount->getContentSize().width;
    const float total = iconWidth + textWidth + kGap;
    icon->setPositionX(kCentre - total / 2 + iconWidth);
    amount->setPositionX(kCentre + total / 2 - textWidth);
}
}  // namespace

GameStoreAlertLayer* GameStoreAlertLayer::create() {
    return engine::initAndAutorelease(new (std::nothrow) GameStoreAlertLayer());
}

bool GameStoreAlertLayer::init() {
    if (!KZLayer::init()) return false;
    loadSubview();
    return true;
}

void GameStoreAlertLayer::loadSubview() {
    _rootNode = engine::LayoutLoader::createNode("GameStoreAlertLayer/GameStoreAlertLayer.csb");
    if (!_rootNode) return;
    for (const char* name : {"btn_bg", "btn_close"}) {
        if (auto* button = engine::findNode<engine::ui::Button>(_rootNode, name)) {
            button->addClickEventListener([this](engine::Ref*) { setVisible(false); });
        }
    }
    engine::Node* box = engine::findNode(_rootNode, "i_box");
    for (int i = 1; i <= kPackageCount; ++i) {
        auto* button = box ? engine::findNode<engine::ui::Button>(box, "btn_zs_" + std::to_string(i)) : nullptr;
        if (!button) continue;
        button->setTag(kPackageTagBase + i);
        button->addClickEventListener([this](engine::Ref* sender) {
            payClickedCallback(static_cast<engine::ui::Button*>(sender)->getTag() - kPackageTagBase);
        });
        // The alert shows the diamonds and the bonus together.
        const Package& package = kPackages[i - 1];
        auto* amount = engine::findNode<engine::ui::Text>(button, "txt_zs");
        if (amount) amount->setString(KZHelpTool::conversionBigUnit(*package.diamonds + *package.bonus));
        centreIconAndAmount(engine::findNode(button, "zs"), amount);
    }
    addChild(_rootNode);
}

void GameStoreAlertLayer::payClickedCallback(int index) {
    engine::log("支付点击  %d", index);
    if (index < 1 || index > kPackageCount) return;
    const Package& package = kPackages[index - 1];
    MiMusic::getInstrins()->showEffic(0);
    engine::log("productID = %s", package.productId->c_str());
    const std::string itemName = std::to_string(*package.diamonds) + "钻石";
    YJGameSDKManager::getManager()->pay(package.unitPrice, itemName.c_str(), 1, package.productId->c_str());
}
