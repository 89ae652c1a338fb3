/*
 * Builds one seat's head from a left or right layout and turns the table's calls into visible
 * marks, textures and a speaking animation. The constructor loads the layout, so the widgets are
 * looked up before init runs. The dead, sheriff and speaking setters store their flag as well as
 * updating the widget, and resetUI relies on the first two to draw those marks again. Widgets are
 * checked before use, so a part absent from the layout simply stays undrawn.
 */
#include "HeadBoxOfGameNode.h"

#include <new>

#include "KZImageView.h"
#include "PlayerData.h"
#include "engine/Sprite.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

const char* const HeadBoxOfGameNode::kLeftLayout = "MainGameScene_New/HeadOfMainGameLeftNode.csb";
const char* const HeadBoxOfGameNode::kRightLayout = "MainGameScene_New/HeadOfMainGameRightNode.csb";
const char* const HeadBoxOfGameNode::kPlaceholderHead = "commonImage/definedHead_100.png";

namespace {
const char* const kSayAnimation = "sayAnimation";
// The pick mark's blank number.
constexpr int kBlankSelectNumber = -9;

// Lets the setters pass a widget the layout did not provide; a null one is ignored.
template <class T>
void showIf(T* widget, bool visible) {
    if (widget) widget->setVisible(visible);
}
}  // namespace

HeadBoxOfGameNode* HeadBoxOfGameNode::createWithSeatId(int seatId, bool isSelf, int headPosition) {
    auto* head = new (std::nothrow) HeadBoxOfGameNode(seatId, isSelf, headPosition);
    if (head && head->init()) {
        head->autorelease();
        return head;
    }
    // Reached when allocation or init fails. The head is not yet in the autorelease pool, so it is
    // deleted directly; deleting null does nothing.
    delete head;
    return nullptr;
}

HeadBoxOfGameNode::HeadBoxOfGameNode(int seatId, bool isSelf, int headPosition)
    : _seatId(seatId), _isSelf(isSelf), _headPosition(headPosition) {
    engine::log("seatId =%d ,是否是自己 =%d, headPosition = %d", seatId, isSelf ? 1 : 0, headPosition);
    loadSubview();
}

// Gives back the reference taken in loadSubview.
HeadBoxOfGameNode::~HeadBoxOfGameNode() {
    if (_timeline) _timeline->release();
}

void HeadBoxOfGameNode::loadSubview() {
    const char* const file = _headPosition != 0 ? kRightLayout : kLeftLayout;
    _rootNode = engine::LayoutLoader::createNode(file);
    // Without a layout every widget pointer stays null, yet the dead, sheriff and speaking setters
    // still record their flags for the getters.
    if (!_rootNode) return;
    addChild(_rootNode);

    _headImage = engine::findNode<KZImageView>(_rootNode, "i_headImage");
    _headKuang = engine::findNode<engine::ui::ImageView>(_rootNode, "i_headKuang");
    _sayKuang = engine::findNode<engine::ui::ImageView>(_rootNode, "i_sayKuang");
    _headDead = engine::findNode<engine::ui::ImageView>(_rootNode, "i_headDead");
    _headLeave = engine::findNode<engine::ui::ImageView>(_rootNode, "i_headLeave");
    _headButton = engine::findNode<engine::ui::Button>(_rootNode, "btn_head");
    _headNumberBJ = engine::findNode<engine::ui::ImageView>(_rootNode, "i_headNumberBJ");
    _headNumber = engine::findNode<engine::Sprite>(_rootNode, "s_headNumber");
    _jingHui = engine::findNode<engine::ui::ImageView>(_rootNode, "i_jingHui");
    _identitySign = engine::findNode<engine::ui::ImageView>(_rootNode, "i_identitySign");
    _selectNumber = engine::findNode<engine::ui::ImageView>(_rootNode, "i_selectNumber");
    _hand = engine::findNode<engine::ui::ImageView>(_rootNode, "i_hand");
    _microphoneBJ = engine::findNode<engine::ui::ImageView>(_rootNode, "i_microphoneBJ");

    _timeline = engine::LayoutLoader::createTimeline(file);
    if (_timeline) {
        // The head holds its own reference because setupSpeakState plays and pauses this timeline
        // long after loading, whether or not the microphone is still running it.
        _timeline->retain();
        if (_microphoneBJ) _microphoneBJ->runAction(_timeline);
    }

    if (_headButton) {
        // The widget plays no sound of its own: the table decides.
        _headButton->addClickEventListener([this](engine::Ref*) {
            // The callback is read at tap time, so it can be set or replaced after the layout is
            // loaded. Taps before that do nothing.
            if (_headClickCallback) _headClickCallback(_seatId);
        });
    }

    if (_isSelf) {
        if (_headNumberBJ) _headNumberBJ->loadTexture("commonImage/mgs_numberSelfBJ.png");
        if (_headKuang) _headKuang->loadTexture("MainGameScene_New/mgs_myselfHead.png");
    } else {
        if (_headNumberBJ) _headNumberBJ->loadTexture("commonImage/mgs_numberBJ.png");
        if (_headKuang) _headKuang->loadTexture("commonImage/headKuang_93.png");
    }
    // A seat outside the table keeps the designer file's number.
    if (_seatId >= 0 && _headNumber) {
        // Seats count from 0 but the pictures from 1: seat 0 loads mgs_number_1.png.
        _headNumber->setTexture("commonImage/mgs_number_" + std::to_string(_seatId + 1) + ".png");
    }
    showIf(_headLeave, false);
    // Must follow the lookups above, as it works through the widget pointers. On a new head the
    // flags are all false, so the dead, sheriff, hand, pick and speaking marks start hidden
    // whatever the layout shows.
    resetUI();
}

void HeadBoxOfGameNode::setupHeadImage(const std::string& url) {
    if (_headImage) _headImage->loadWebImageTexture(url, kPlaceholderHead);
}

void HeadBoxOfGameNode::setupDeadState(bool dead) {
    _dead = dead;
    showIf(_headDead, dead);
}

void HeadBoxOfGameNode::setupSheriffState(bool sheriff) {
    _sheriff = sheriff;
    showIf(_jingHui, sheriff);
}

void HeadBoxOfGameNode::setupSpeakState(bool speaking) {
    _speaking = speaking;
    showIf(_sayKuang, speaking);
    showIf(_microphoneBJ, speaking);
    // The marks above are switched even when the layout has no timeline; only the animation is
    // skipped.
    if (!_timeline) return;
    if (speaking) {
        _timeline->play(kSayAnimation, true);
    } else {
        _timeline->pause();
    }
}

void HeadBoxOfGameNode::setupHandUpState(bool up) { showIf(_hand, up); }

// The widget's visibility is the only record of a raised hand, so without that widget this is
// false even after setupHandUpState(true).
bool HeadBoxOfGameNode::isHandUp() const { return _hand && _hand->isVisible(); }

// Maps the number to a picture first, and applies `visible` only if there is one. Number 5 loads
// mgs_selectNumber_5.png, -9 loads mgs_selectNumber_0.png, and 0 or 13 hides the mark and keeps
// the old texture.
void HeadBoxOfGameNode::setupSelectNumber(bool visible, int number) {
    if (!_selectNumber) return;
    int picture;
    if (number >= 1 && number <= PlayerData::SEAT_COUNT) {
        picture = number;
    } else if (number == kBlankSelectNumber) {
        picture = 0;
    } else {
        _selectNumber->setVisible(false);
        return;
    }
    // The texture is changed even when `visible` is false, so a hidden mark already carries the
    // new number.
    _selectNumber->loadTexture("MainGameScene_New/mgs_selectNumber_" + std::to_string(picture) + ".png");
    _selectNumber->setVisible(visible);
}

// -1 matches no picture, so the call ends in the hiding branch even when `visible` is true.
void HeadBoxOfGameNode::setupSelectNumber(bool visible) { setupSelectNumber(visible, -1); }

void HeadBoxOfGameNode::setupIdentity(int code) {
    if (code < 0) return;
    // Stored before the picture lookup, so getIdentity can report a code whose sign is not the one
    // drawn.
    _identity = code;
    const std::string picture = PlayerData::identitySignPicture(code);
    if (!picture.empty() && _identitySign) _identitySign->loadTexture(picture);
}

void HeadBoxOfGameNode::setupHeadBtnClickCallback(const HeadClickCallback& callback) {
    if (callback) _headClickCallback = callback;
}

// Passing the stored flags back to their setters redraws those marks without changing them. The
// speaking call also sets isSpeaking to false and pauses the animation. Head picture, identity and
// click callback are left as they are.
void HeadBoxOfGameNode::resetUI() {
    setupDeadState(_dead);
    setupSheriffState(_sheriff);
    setupHandUpState(false);
    setupSelectNumber(false);
    setupSpeakState(false);
}
