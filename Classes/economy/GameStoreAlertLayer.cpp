#include "GameStoreAlertLayer.h"

#include <new>
#include <string>

#include "DiamondPackages.h"
#include "KZHelpTool.h"
#include "MiMusic.h"
#include "YJGameSDKManager.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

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
    for (int i = 1; i <= DiamondPackages::kCount; ++i) {
        auto* button = box ? engine::findNode<engine::ui::Button>(box, "btn_zs_" + std::to_string(i)) : nullptr;
        if (!button) continue;
        button->setTag(kPackageTagBase + i);
        button->addClickEventListener([this](engine::Ref* sender) {
            payClickedCallback(static_cast<engine::ui::Button*>(sender)->getTag() - kPackageTagBase);
        });
        // The alert shows the diamonds and the bonus together.
        const DiamondPackage package = DiamondPackages::package(i);
        auto* amount = engine::findNode<engine::ui::Text>(button, "txt_zs");
        if (amount) amount->setString(KZHelpTool::conversionBigUnit(package.diamonds + package.bonus));
        // The icon and the amount centred together on x = 53 of the button, 7 apart.
        DiamondPackages::centreIconAndAmount(engine::findNode(button, "zs"), amount, 53, 7);
    }
    addChild(_rootNode);
}

void GameStoreAlertLayer::payClickedCallback(int index) {
    engine::log("支付点击  %d", index);
    if (!DiamondPackages::isPackage(index)) return;
    const DiamondPackage package = DiamondPackages::package(index);
    MiMusic::getInstrins()->showEffic(0);
    engine::log("productID = %s", package.productId.c_str());
    const std::string itemName = std::to_string(package.diamonds) + "钻石";
    YJGameSDKManager::getManager()->pay(package.unitPrice, itemName.c_str(), 1, package.productId.c_str());
}
