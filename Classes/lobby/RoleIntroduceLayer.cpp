/*
 * Shows one role at a time, as a picture and a description, chosen from a scrolling column of
 * buttons. A click turns the button's tag into a role index, and that index drives both the change
 * of pictures and the scrolling that keeps the neighbouring buttons in reach. The selected button
 * is disabled until another role is chosen. The pictures are requested in the background at the
 * start and dropped from the texture cache when the layer is destroyed.
 */
#include "RoleIntroduceLayer.h"

#include <new>

#include "WidgetLookup.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {
// Where the description waits off screen while its picture changes, and
// where it reads.
const Vec2 kDescriptionOut(1500, 340);
const Vec2 kDescriptionIn(1045, 340);
// How much of a neighbouring button is brought into view.
constexpr float kMargin = 70;
}  // namespace

// The order is shared: entry i here, entry i of the description table and button "roleBtn_" i + 1
// belong to the same role, so a change of order must be made in all three.
const char* const RoleIntroduceLayer::kRolePictures[kRoleCount] = {
    "CourseExplainLayer/ril_prophet.png", "CourseExplainLayer/ril_witch.png",  "CourseExplainLayer/ril_hunter.png",
    "CourseExplainLayer/ril_guard.png",   "CourseExplainLayer/ril_worf.png",   "CourseExplainLayer/ril_min.png",
    "CourseExplainLayer/ril_bear.png",    "CourseExplainLayer/ril_knight.png", "CourseExplainLayer/ril_worfking.png",
};

const char* const RoleIntroduceLayer::kDescriptionPictures[kRoleCount] = {
    "CourseExplainLayer/ril_txt_prophet.png", "CourseExplainLayer/ril_txt_witch.png",
    "CourseExplainLayer/ril_txt_hunter.png",  "CourseExplainLayer/ril_txt_guard.png",
    "CourseExplainLayer/ril_txt_worf.png",    "CourseExplainLayer/ril_txt_min.png",
    "CourseExplainLayer/ril_txt_bear.png",    "CourseExplainLayer/ril_txt_knight.png",
    "CourseExplainLayer/ril_txt_worfking.png",
};

RoleIntroduceLayer* RoleIntroduceLayer::create() {
    return initAndAutorelease(new (std::nothrow) RoleIntroduceLayer());
}

bool RoleIntroduceLayer::init() {
    if (!KZLayer::init()) return false;
    setName("RoleIntroduceLayer");
    _selectedIndex = 0;
    _rolePictures.assign(std::begin(kRolePictures), std::end(kRolePictures));
    _descriptionPictures.assign(std::begin(kDescriptionPictures), std::end(kDescriptionPictures));
    TextureCache::getInstance()->addImagesInBackground(allPictures());
    loadSubview();
    return true;
}

// Removes the 18 textures by path, nine pictures and nine descriptions; the paths must be the same
// strings they were loaded under.
RoleIntroduceLayer::~RoleIntroduceLayer() {
    auto* cache = TextureCache::getInstance();
    for (const std::string& picture : allPictures()) cache->removeTextureForKey(picture);
}

std::vector<std::string> RoleIntroduceLayer::allPictures() const {
    std::vector<std::string> pictures = _rolePictures;
    pictures.insert(pictures.end(), _descriptionPictures.begin(), _descriptionPictures.end());
    return pictures;
}

void RoleIntroduceLayer::loadSubview() {
    _rootNode = LayoutLoader::createNode("CourseExplainLayer/RoleIntroduceLayer.csb");
    if (!_rootNode) return;
    _s_roleImage = WidgetLookup::findAs<Sprite>(_rootNode, "s_roleImage");
    _s_roleHideImage = WidgetLookup::findAs<Sprite>(_rootNode, "s_roleHideImage");
    _s_roleTxt = WidgetLookup::findAs<Sprite>(_rootNode, "s_roleTxt");
    _scrollview = WidgetLookup::findAs<ui::ScrollView>(_rootNode, "scrollview");
    if (_scrollview) _scrollview->setScrollBarOpacity(0);
    addChild(_rootNode);

    _roleButtonCallback = [this](Ref* sender) {
        // The layout's tags must run on from kFirstRoleTag in role order: kFirstRoleTag + 3
        // selects index 3. A tag outside the nine roles changes nothing, as both calls below check
        // the range.
        const int index = static_cast<Node*>(sender)->getTag() - kFirstRoleTag;
        setupIntroduce(index, true);
        adjustScrollviewContentOffY(index);
    };
    for (int n = 1; n <= kRoleCount; ++n) {
        auto* button = WidgetLookup::findAs<ui::Button>(_scrollview, "roleBtn_" + std::to_string(n));
        if (!button) continue;
        button->addClickEventListener(_roleButtonCallback);
        _roleButtons.pushBack(button);
    }
    if (auto* back = WidgetLookup::findAs<ui::Button>(_rootNode, "btn_back")) {
        back->addClickEventListener([this](Ref*) { setVisible(false); });
    }
    // The first role is set without animation, and its button starts out disabled.
    setupIntroduce(0, false);
}

ui::Button* RoleIntroduceLayer::getRoleButton(int index) const {
    return index < 0 ? nullptr : _roleButtons.at(static_cast<size_t>(index));
}

void RoleIntroduceLayer::setupIntroduce(int index, bool animated) {
    if (index < 0 || index >= kRoleCount) return;
    const std::string& picture = _rolePictures[index];
    const std::string& description = _descriptionPictures[index];
    if (animated && _s_roleImage && _s_roleHideImage && _s_roleTxt) {
        // A click can come while the last change is still running. Without the stops, the old
        // sequences would go on beside the new ones and could hide the fading picture early or put
        // the earlier description back.
        _s_roleImage->stopAllActions();
        _s_roleHideImage->stopAllActions();
        _s_roleTxt->stopAllActions();

        // The old picture fades out over the new one fading in.
        _s_roleHideImage->setTexture(_s_roleImage->getTextureName());
        // A stopped fade may have left this sprite hidden or half transparent, so both values are
        // set afresh.
        _s_roleHideImage->setOpacity(255);
        _s_roleHideImage->setVisible(true);
        _s_roleImage->setOpacity(0);
        _s_roleImage->setTexture(picture);
        _s_roleImage->runAction(FadeIn::create(kFadeTime));
        Sprite* hidden = _s_roleHideImage;
        // Once hidden, the sprite gets its full opacity back, ready for the next change.
        _s_roleHideImage->runAction(Sequence::create(
            {FadeOut::create(kFadeTime), Hide::create(), CallFunc::create([hidden] { hidden->setOpacity(255); })}));

        Sprite* text = _s_roleTxt;
        // The callback runs after this method has returned, so it holds its own copy of the path.
        // The text changes at the far point of the slide, between the move out and the move back
        // in.
        const std::string next = description;
        _s_roleTxt->runAction(Sequence::create({MoveTo::create(kSlideTime, kDescriptionOut),
                                                CallFunc::create([text, next] { text->setTexture(next); }),
                                                MoveTo::create(kSlideTime, kDescriptionIn)}));
    } else {
        if (_s_roleImage) _s_roleImage->setTexture(picture);
        if (_s_roleTxt) _s_roleTxt->setTexture(description);
    }
    // Enabling comes before disabling, so choosing the role already selected still leaves its
    // button disabled.
    if (ui::Button* previous = getRoleButton(_selectedIndex)) previous->setEnabled(true);
    if (ui::Button* selected = getRoleButton(index)) selected->setEnabled(false);
    _selectedIndex = index;
}

// Scrolls just far enough to show the button on either side of the chosen one. A button's y plus
// the inner container's y is its height in the view. For a view 400 high and a list 1000 high,
// range is -600: the container sits at -600 at 0 percent (top of the list) and at 0 at 100 percent
// (bottom).
void RoleIntroduceLayer::adjustScrollviewContentOffY(int index) {
    if (index < 0 || index >= kRoleCount || !_scrollview) return;
    const float innerY = _scrollview->getInnerContainerPosition().y;
    const float viewH = _scrollview->getContentSize().height;
    const float innerH = _scrollview->getInnerContainerSize().height;
    const float range = viewH - innerH;
    // A list that fits in the view has nothing to scroll (and no range to
    // divide by).
    if (range >= 0) return;
    // The first and last roles lack a neighbour on one side, so they go straight to the ends of
    // the list.
    if (index == 0) {
        _scrollview->scrollToPercentVertical(0, kScrollTime, false);
        return;
    }
    if (index == kRoleCount - 1) {
        _scrollview->scrollToPercentVertical(100, kScrollTime, false);
        return;
    }
    ui::Button* previous = getRoleButton(index - 1);
    ui::Button* next = getRoleButton(index + 1);
    if (!previous || !next) return;
    const float prevY = previous->getPositionY();
    const float nextY = next->getPositionY();
    // In that example, a next button at y 370 with the container at -600 gives 300 - 600 = -300,
    // below the view. The percent is (300 / -600 + 1) * 100 = 50, which puts the container at -300
    // and the margin line exactly at 0.
    if ((nextY - kMargin) + innerY < 0) {
        // The next button's lower part is below the view: bring it up to the bottom edge.
        const float percent = ((nextY - kMargin) / range + 1) * 100;
        log("percent ===== %f", percent);
        _scrollview->scrollToPercentVertical(percent, kScrollTime, false);
    } else if ((prevY + kMargin) + innerY > viewH) {
        // The previous button's upper part is above the view: bring it down to the top edge.
        const float percent = ((prevY + kMargin) - innerH) / range * 100;
        // A previous button at y 780 gives (850 - 1000) / -600 * 100 = 25; the container then sits
        // at -450 and the margin line at 400, the top edge of the view.
        _scrollview->scrollToPercentVertical(percent, kScrollTime, false);
    }
}
