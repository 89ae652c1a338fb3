/*
 * Builds the profile from three layouts, a frame with the tabs and two pages, plus the hidden head
 * chooser on top. Tabs only switch which page is visible; the data is written separately, from the
 * static UserData fields, into both pages at once. So a page is already filled when its tab is
 * tapped, and updateUserInfo() may run whichever page is open. Parts that failed to load stay null
 * and are passed over.
 */
#include "PersonalInfoLayer.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "ChangePlayerHeadLayer.h"
#include "ConfigUtil.h"
#include "ExperienceBar.h"
#include "KZImageView.h"
#include "MiMusic.h"
#include "RoleRecord.h"
#include "Tools.h"
#include "UserData.h"
#include "WidgetLookup.h"
#include "WinRate.h"
#include "XBCsvHelper.h"
#include "engine/Sprite.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"

using engine::ui::Widget;

const char* const PersonalInfoLayer::kLayoutFile = "PersonalInfoLayer/PersonalInfoLayer.csb";
const char* const PersonalInfoLayer::kInformationFile = "PersonalInfoLayer/InformationLayer.csb";
const char* const PersonalInfoLayer::kWinRateFile = "PersonalInfoLayer/ProfessionWinRateLayer.csb";

namespace {
const char* const kPlaceholderHead = "commonImage/definedHead_100.png";
constexpr int kTopStage = 22;  // above the 21 ordinary stages; its stars count on

// On the touch's end: the click, then `action`.
void onTap(engine::Node* root, const char* name, std::function<void()> action) {
    auto* button = WidgetLookup::findAs<engine::ui::Button>(root, name);
    if (!button) return;
    button->addTouchEventListener([action = std::move(action)](engine::Ref*, Widget::TouchEventType type) {
        if (type != Widget::TouchEventType::ENDED) return;
        MiMusic::getInstrins()->showEffic(0);
        action();
    });
}

// Reads column 1 of the stage's row. A negative stage has no row and is caught before the cast,
// which would turn it into a huge unsigned index.
std::string stageName(int stage) {
    if (stage < 0) return "";
    return ConfigUtil::getInstance()->getStageLvCSV()->getData(static_cast<unsigned>(stage), 1);
}

// Reads column 2 of the same row as a number; atoi gives 0 for text that doesn't start with one,
// and a negative stage gives 0 as well.
int stageNumber(int stage) {
    if (stage < 0) return 0;
    return std::atoi(ConfigUtil::getInstance()->getStageLvCSV()->getData(static_cast<unsigned>(stage), 2).c_str());
}

// Appends the star count directly to the name, without a space: a name "A" with 3 stars becomes
// "A3".
std::string withStars(const std::string& name, bool showStars, int stars) {
    if (!showStars) return name;
    return name + std::to_string(stars);
}
}  // namespace

std::string getUserWinRate(int wins, int games) { return WinRate::text(wins, games); }

PersonalInfoLayer* PersonalInfoLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) PersonalInfoLayer());
    if (!layer) return nullptr;
    layer->loadSubview();
    return layer;
}

void PersonalInfoLayer::loadSubview() {
    _rootNode = engine::LayoutLoader::createNode(kLayoutFile);
    if (_rootNode) {
        addChild(_rootNode);
        onTap(_rootNode, "btn_back", [this] { setVisible(false); });
        onTap(_rootNode, "btn_Info", [this] { setSelectedBtnID(kInformationPage); });
        onTap(_rootNode, "btn_winRate", [this] { setSelectedBtnID(kWinRatePage); });
    }

    _informationPage = engine::LayoutLoader::createNode(kInformationFile);
    if (_informationPage) {
        // Both pages share this z-order, above the frame; the head chooser at 21 covers them all.
        addChild(_informationPage, 2);
        if (auto* head = WidgetLookup::findAs<engine::ui::Button>(_informationPage, "btn_head")) {
            head->addTouchEventListener(
                [this](engine::Ref* sender, Widget::TouchEventType type) { userHeadOnClicked(sender, type); });
        }
        _progressBar = WidgetLookup::findAs<engine::Sprite>(_informationPage, "s_progress1");
        // Remembered before the first draw changes the bar: ExperienceBar gets this size each
        // time, so taking it from an already drawn bar would make the scaling add up.
        if (_progressBar) _progressFullSize = _progressBar->getContentSize();
    }

    _winRatePage = engine::LayoutLoader::createNode(kWinRateFile);
    if (_winRatePage) {
        _winRatePage->setVisible(false);
        addChild(_winRatePage, 2);
    }

    _changeHeadLayer = ChangePlayerHeadLayer::create();
    if (_changeHeadLayer) {
        _changeHeadLayer->setVisible(false);
        addChild(_changeHeadLayer, 21);
    }
    // Comes last because it sets the visibility of both pages and the state of both tab buttons,
    // which must exist by then.
    setSelectedBtnID(kInformationPage);
}

// Only the first appearance fills the pages; later ones show what the last updateUserInfo() wrote.
void PersonalInfoLayer::viewWillAppear() {
    if (!_isFirstAppear) return;
    _isFirstAppear = 0;
    updateUserInfo();
}

// The open page's own tab is disabled and the other one enabled, so a tap can only lead to the
// page not shown. With page 1, "btn_Info" is enabled and "btn_winRate" disabled.
void PersonalInfoLayer::setSelectedBtnID(int page) {
    if (page != kInformationPage && page != kWinRatePage) return;
    _selectedPage = page;
    const bool information = page == kInformationPage;
    WidgetLookup::setVisible(_winRatePage, !information);
    WidgetLookup::setVisible(_informationPage, information);
    WidgetLookup::setEnabled(_rootNode, "btn_Info", !information);
    WidgetLookup::setEnabled(_rootNode, "btn_winRate", information);
}

// Reacts to the end of the touch alone, like onTap(), so one tap plays one sound and opens the
// chooser once.
void PersonalInfoLayer::userHeadOnClicked(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    MiMusic::getInstrins()->showEffic(0);
    if (_changeHeadLayer) _changeHeadLayer->setVisible(true);
}

void PersonalInfoLayer::updateUserInfo() {
    drawInformationPage();
    if (_winRatePage) RoleRecord::draw(WidgetLookup::find(_winRatePage, "scrollView"));
}

// Writes every field anew from UserData, so it can be repeated at will.
void PersonalInfoLayer::drawInformationPage() {
    engine::Node* page = _informationPage;
    if (!page) return;
    WidgetLookup::setText(page, "txt_name", Tools::f_UTF8(UserData::userName));
    WidgetLookup::setText(page, "txt_idNumber", Tools::f_UTF8("ID:" + UserData::userID));
    if (auto* head = WidgetLookup::findAs<KZImageView>(page, "I_headImage")) {
        head->loadWebImageTexture(UserData::userHeadID, kPlaceholderHead);
    }
    WidgetLookup::setText(page, "txt_level", Tools::f_UTF8("Lv." + std::to_string(UserData::level)));
    ExperienceBar::draw(_progressBar, _progressFullSize, UserData::exp, UserData::level);

    // The current stage shows its stars by the number in the table's column 2, from 10 on; the
    // best stage below goes by its row index, from kTopStage on.
    const int stage = UserData::stageLv;
    WidgetLookup::setText(page, "txt_nowDuan",
                          Tools::f_UTF8(withStars(stageName(stage), stageNumber(stage) > 9, UserData::stageStar)));
    const int best = UserData::stageLvMax;
    WidgetLookup::setText(page, "txt_maxDuan",
                          Tools::f_UTF8(withStars(stageName(best), best >= kTopStage, UserData::stageStarMax)));

    WidgetLookup::setText(page, "txt_count", Tools::f_UTF8(std::to_string(UserData::playCount)));
    // Wins go first and games second, the order getUserWinRate() expects.
    WidgetLookup::setText(page, "txt_winRate", Tools::f_UTF8(getUserWinRate(UserData::playWinCount, UserData::playCount)));
}
