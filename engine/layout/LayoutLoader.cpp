/*
 * Turns a layout's JSON into a node tree or a timeline. createNode and createTimeline both load
 * through readDocument; for a tree, Reader::build makes a node with the factory of its type, sets
 * the common properties, then those of its class, and is called again for each child. The readers
 * of single keys leave the caller's default alone when a key is missing and fail when its value
 * has the wrong form. Such a failure is logged and passed up, so one bad node makes the whole load
 * return null. The factory table is shared by all loads.
 */
#include "engine/layout/LayoutLoader.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <map>

#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/UI.h"

namespace engine {

namespace {

using Json = rapidjson::Value;

// Built on the first call, so registerType works even while other globals are still being set up.
// It is returned by reference because registerType writes into it. Type names are matched with
// exact case.
std::map<std::string, LayoutLoader::Factory>& factories() {
    static std::map<std::string, LayoutLoader::Factory> table = {
        {"Node", [] { return static_cast<Node*>(Node::create()); }},
        {"Layer", [] { return static_cast<Node*>(Layer::create()); }},
        {"Sprite", [] { return static_cast<Node*>(Sprite::create()); }},
        {"Label", [] { return static_cast<Node*>(Label::create()); }},
        {"Widget", [] { return static_cast<Node*>(ui::Widget::create()); }},
        {"Layout", [] { return static_cast<Node*>(ui::Layout::create()); }},
        {"Button", [] { return static_cast<Node*>(ui::Button::create()); }},
        {"Text", [] { return static_cast<Node*>(ui::Text::create()); }},
        {"TextField", [] { return static_cast<Node*>(ui::TextField::create()); }},
        {"ImageView", [] { return static_cast<Node*>(ui::ImageView::create()); }},
        {"LoadingBar", [] { return static_cast<Node*>(ui::LoadingBar::create()); }},
        {"ScrollView", [] { return static_cast<Node*>(ui::ScrollView::create()); }},
        {"ListView", [] { return static_cast<Node*>(ui::ListView::create()); }},
        {"PageView", [] { return static_cast<Node*>(ui::PageView::create()); }},
    };
    return table;
}

// Reads one file's JSON; every error names the file and the node.
class Reader {
public:
    explicit Reader(const std::string& file) : _file(file) {}

    // The result is always false, so a reader can log and give up in one statement.
    bool fail(const std::string& where, const std::string& what) {
        log("layout %s: %s: %s", _file.c_str(), where.c_str(), what.c_str());
        return false;
    }

    // A missing key counts as success and leaves out as it was, so the caller sets its default
    // first: rotation starts at 0 and stays 0 unless the file gives one. The readers below keep
    // the same rule.
    bool number(const Json& n, const char* key, float& out, const std::string& where) {
        if (!n.HasMember(key)) return true;
        if (!n[key].IsNumber()) return fail(where, std::string(key) + " is not a number");
        out = n[key].GetFloat();
        return true;
    }

    bool integer(const Json& n, const char* key, int& out, const std::string& where) {
        if (!n.HasMember(key)) return true;
        // A value written as 3.0 is refused, as is one outside the range of int; nothing is
        // rounded.
        if (!n[key].IsInt()) return fail(where, std::string(key) + " is not an integer");
        out = n[key].GetInt();
        return true;
    }

    bool boolean(const Json& n, const char* key, bool& out, const std::string& where) {
        if (!n.HasMember(key)) return true;
        if (!n[key].IsBool()) return fail(where, std::string(key) + " is not true or false");
        out = n[key].GetBool();
        return true;
    }

    bool text(const Json& n, const char* key, std::string& out, const std::string& where) {
        if (!n.HasMember(key)) return true;
        if (!n[key].IsString()) return fail(where, std::string(key) + " is not a text");
        out.assign(n[key].GetString(), n[key].GetStringLength());
        return true;
    }

    // Takes count values, or as few as count minus optional; a shorter list leaves the tail of out
    // at its defaults. With count 4 and optional 1, three or four numbers pass, two or five do
    // not. optional must not exceed count, since the subtraction is unsigned. After a failure out
    // may be partly written.
    bool numbers(const Json& n, const char* key, float* out, unsigned count, const std::string& where,
                 unsigned optional = 0) {
        if (!n.HasMember(key)) return true;
        const Json& v = n[key];
        if (!v.IsArray() || v.Size() < count - optional || v.Size() > count)
            return fail(where, std::string(key) + " needs " + std::to_string(count) + " numbers");
        for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
            if (!v[i].IsNumber()) return fail(where, std::string(key) + " needs numbers");
            out[i] = v[i].GetFloat();
        }
        return true;
    }

    // present tells a missing color from a given one, so callers can leave a node's own color
    // alone. [255, 128, 0] comes out opaque, since the fourth value starts at 255.
    bool color(const Json& n, const char* key, Color4B& out, bool& present, const std::string& where) {
        present = n.HasMember(key);
        if (!present) return true;
        float c[4] = {255, 255, 255, 255};
        if (!numbers(n, key, c, 4, where, 1)) return false;
        // Checked before the casts below, because converting a float far outside the range of
        // uint8_t is undefined. Fractions are cut: 127.9 becomes 127.
        for (float& v : c) {
            if (v < 0 || v > 255) return fail(where, std::string(key) + " values run from 0 to 255");
        }
        out = Color4B(static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2]),
                      static_cast<uint8_t>(c[3]));
        return true;
    }

    Node* build(const Json& n, const std::string& parentPath);

private:
    bool applyNode(Node* node, const Json& n, const std::string& where);
    bool applyWidget(Node* node, const Json& n, const std::string& where);
    bool addChildren(Node* node, const Json& n, const std::string& where);

    std::string _file;
};

// All keys are read and checked before the first setter, so a bad value leaves the node untouched.
// Defaults go through the setters too: without the keys a node gets an empty name, position 0, 0
// and scale 1, whatever its factory had set. Only anchor, size and color keep the factory's values
// when missing.
bool Reader::applyNode(Node* node, const Json& n, const std::string& where) {
    std::string name;
    int tag = Node::INVALID_TAG, z = 0;
    float position[2] = {0, 0}, anchor[2] = {0, 0}, size[2] = {0, 0}, scale[2] = {1, 1};
    float rotation = 0, opacity = 255;
    bool visible = true;
    Color4B nodeColor;
    bool hasColor = false;
    if (!text(n, "name", name, where) || !integer(n, "tag", tag, where) || !integer(n, "zOrder", z, where) ||
        !numbers(n, "position", position, 2, where) || !numbers(n, "anchor", anchor, 2, where) ||
        !numbers(n, "size", size, 2, where) || !number(n, "rotation", rotation, where) ||
        !number(n, "opacity", opacity, where) || !boolean(n, "visible", visible, where) ||
        !color(n, "color", nodeColor, hasColor, where))
        return false;
    // One number serves both axes, so 2 means 2, 2. It is tried first, as numbers would refuse
    // anything but a list.
    if (n.HasMember("scale")) {
        if (n["scale"].IsNumber()) {
            scale[0] = scale[1] = n["scale"].GetFloat();
        } else if (!numbers(n, "scale", scale, 2, where)) {
            return false;
        }
    }
    if (opacity < 0 || opacity > 255) return fail(where, "opacity runs from 0 to 255");
    node->setName(name);
    node->setTag(tag);
    node->setLocalZOrder(z);
    // Anchors of nodes that have one by default (sprites, labels) change only when given.
    if (n.HasMember("anchor")) node->setAnchorPoint(Vec2(anchor[0], anchor[1]));
    if (n.HasMember("size")) node->setContentSize(Size(size[0], size[1]));
    node->setPosition(Vec2(position[0], position[1]));
    node->setScale(scale[0], scale[1]);
    node->setRotation(rotation);
    node->setOpacity(static_cast<uint8_t>(opacity));
    if (hasColor) node->setColor(Color3B(nodeColor.r, nodeColor.g, nodeColor.b));
    node->setVisible(visible);
    return true;
}

// Runs for plain nodes as well as widgets. The class of the object decides which keys count, not
// the type text, so a subclass from registerType gets the properties of its base. Values are set
// group by group, so a failure further down can leave a half-configured node, which build then
// drops.
bool Reader::applyWidget(Node* node, const Json& n, const std::string& where) {
    std::string picture, pictureType = "local", label, font;
    float fontSize = 0;
    bool hasFontSize = n.HasMember("fontSize");
    Color4B textColor;
    bool hasTextColor = false;
    if (!text(n, "picture", picture, where) || !text(n, "pictureType", pictureType, where) ||
        !text(n, "text", label, where) || !text(n, "fontName", font, where) ||
        !number(n, "fontSize", fontSize, where) || !color(n, "textColor", textColor, hasTextColor, where))
        return false;
    if (pictureType != "local" && pictureType != "plist") return fail(where, "pictureType is local or plist");

    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        if (!picture.empty()) sprite->setTexture(picture);
    }
    if (auto* labelNode = dynamic_cast<Label*>(node)) {
        // Set even when the file has no text, which empties the label; size and color change only
        // when given.
        labelNode->setString(label);
        if (hasFontSize) labelNode->setSystemFontSize(fontSize);
        if (hasTextColor) labelNode->setTextColor(textColor);
    }
    auto* widget = dynamic_cast<ui::Widget*>(node);
    if (!widget) return true;

    // Starts from the widget's own flags, so a class that takes touches by default still does when
    // the file says nothing.
    bool touchEnabled = widget->isTouchEnabled(), enabled = widget->isEnabled(),
         swallow = widget->isSwallowTouches();
    if (!boolean(n, "touchEnabled", touchEnabled, where) || !boolean(n, "enabled", enabled, where) ||
        !boolean(n, "swallowTouches", swallow, where))
        return false;
    widget->setTouchEnabled(touchEnabled);
    widget->setEnabled(enabled);
    widget->setSwallowTouches(swallow);

    if (auto* button = dynamic_cast<ui::Button*>(node)) {
        std::string normal, pressed, disabled, title;
        Color4B titleColor;
        bool hasTitleColor = false;
        float titleSize = button->getTitleFontSize();
        if (!text(n, "normal", normal, where) || !text(n, "pressed", pressed, where) ||
            !text(n, "disabled", disabled, where) || !text(n, "title", title, where) ||
            !color(n, "titleColor", titleColor, hasTitleColor, where) ||
            !number(n, "titleFontSize", titleSize, where))
            return false;
        button->loadTextures(normal, pressed, disabled);
        button->setTitleText(title);
        button->setTitleFontSize(titleSize);
        if (hasTitleColor) button->setTitleColor(Color3B(titleColor.r, titleColor.g, titleColor.b));
    } else if (auto* textNode = dynamic_cast<ui::Text*>(node)) {
        float area[2] = {0, 0};
        if (!numbers(n, "areaSize", area, 2, where)) return false;
        textNode->setString(label);
        if (!font.empty()) textNode->setFontName(font);
        if (hasFontSize) textNode->setFontSize(fontSize);
        if (hasTextColor) textNode->setTextColor(textColor);
        textNode->setTextAreaSize(Size(area[0], area[1]));
    } else if (auto* field = dynamic_cast<ui::TextField*>(node)) {
        std::string placeholder;
        Color4B placeholderColor;
        bool hasPlaceholderColor = false;
        if (!text(n, "placeholder", placeholder, where) ||
            !color(n, "placeholderColor", placeholderColor, hasPlaceholderColor, where))
            return false;
        field->setString(label);
        field->setPlaceHolder(placeholder);
        if (!font.empty()) field->setFontName(font);
        if (hasFontSize) field->setFontSize(fontSize);
        if (hasTextColor) field->setTextColor(textColor);
        if (hasPlaceholderColor) field->setPlaceHolderColor(placeholderColor);
    } else if (auto* image = dynamic_cast<ui::ImageView*>(node)) {
        image->loadTexture(picture, pictureType == "plist" ? ui::ImageView::TextureResType::PLIST
                                                           : ui::ImageView::TextureResType::LOCAL);
    } else if (auto* bar = dynamic_cast<ui::LoadingBar*>(node)) {
        float percent = bar->getPercent();
        if (!number(n, "percent", percent, where)) return false;
        if (percent < 0 || percent > 100) return fail(where, "percent runs from 0 to 100");
        bar->loadTexture(picture);
        bar->setPercent(percent);
    }

    // Not part of the chain above: a widget that is both a layout and a scroll view runs both
    // blocks, layout first.
    if (auto* layout = dynamic_cast<ui::Layout*>(node)) {
        bool clipping = layout->isClippingEnabled();
        std::string background;
        Color4B backgroundColor;
        bool hasBackgroundColor = false;
        if (!boolean(n, "clipping", clipping, where) || !text(n, "backgroundImage", background, where) ||
            !color(n, "backgroundColor", backgroundColor, hasBackgroundColor, where))
            return false;
        layout->setClippingEnabled(clipping);
        layout->setBackGroundImage(background);
        if (hasBackgroundColor) {
            layout->setBackGroundColor(Color3B(backgroundColor.r, backgroundColor.g, backgroundColor.b));
            // Here the fourth color value counts: it is the opacity of the background, 255 when
            // left out.
            layout->setBackGroundColorOpacity(backgroundColor.a);
        }
    }
    if (auto* scroll = dynamic_cast<ui::ScrollView*>(node)) {
        std::string direction = "vertical";
        float inner[2] = {0, 0};
        bool scrollBar = scroll->isScrollBarEnabled();
        if (!text(n, "direction", direction, where) || !numbers(n, "innerSize", inner, 2, where) ||
            !boolean(n, "scrollBar", scrollBar, where))
            return false;
        static const std::map<std::string, ui::ScrollView::Direction> directions = {
            {"none", ui::ScrollView::Direction::NONE},
            {"vertical", ui::ScrollView::Direction::VERTICAL},
            {"horizontal", ui::ScrollView::Direction::HORIZONTAL},
            {"both", ui::ScrollView::Direction::BOTH}};
        // With no direction key this finds vertical. The match is exact, so "Vertical" is an
        // error.
        auto it = directions.find(direction);
        if (it == directions.end()) return fail(where, "direction is none, vertical, horizontal or both");
        scroll->setDirection(it->second);
        scroll->setScrollBarEnabled(scrollBar);
        scroll->setInnerContainerSize(Size(inner[0], inner[1]));
        if (auto* list = dynamic_cast<ui::ListView*>(node)) {
            float margin = 0;
            if (!number(n, "itemsMargin", margin, where)) return false;
            list->setItemsMargin(margin);
        }
    }
    return true;
}

bool Reader::addChildren(Node* node, const Json& n, const std::string& where) {
    if (!n.HasMember("children")) return true;
    if (!n["children"].IsArray()) return fail(where, "children is not a list");
    auto* list = dynamic_cast<ui::ListView*>(node);
    auto* pages = dynamic_cast<ui::PageView*>(node);
    for (const Json& c : n["children"].GetArray()) {
        Node* child = build(c, where);
        if (!child) return false;
        auto* widget = dynamic_cast<ui::Widget*>(child);
        // Lists and page views take widgets as their items or pages; a child that is no widget is
        // added as a plain node, even under a list.
        if (list && widget) {
            list->pushBackCustomItem(widget);
        } else if (pages && widget) {
            pages->addPage(widget);
        } else {
            node->addChild(child, child->getLocalZOrder());
        }
    }
    return true;
}

// Returns null, after logging, when anything in the subtree is wrong. Factories return
// autoreleased nodes, so the early returns need no release, and children already attached go with
// their parent.
Node* Reader::build(const Json& n, const std::string& parentPath) {
    // Comes first because HasMember and the lookups by key, here and in the methods called below,
    // need an object.
    if (!n.IsObject()) {
        fail(parentPath, "a node is not an object");
        return nullptr;
    }
    std::string type, name;
    if (!n.HasMember("type") || !n["type"].IsString()) {
        fail(parentPath, "a node has no type");
        return nullptr;
    }
    type = n["type"].GetString();
    if (n.HasMember("name") && n["name"].IsString()) name = n["name"].GetString();
    // Used for messages only: a Button named ok under /Main becomes /Main/ok, an unnamed one
    // /Main/Button.
    std::string where = parentPath + "/" + (name.empty() ? type : name);
    auto it = factories().find(type);
    if (it == factories().end()) {
        fail(where, "unknown type " + type);
        return nullptr;
    }
    Node* node = it->second();
    if (!node) {
        fail(where, "cannot create a " + type);
        return nullptr;
    }
    // Children come last, so that a list or scroll view has its own settings before they arrive.
    // The first failure skips the rest.
    if (!applyNode(node, n, where) || !applyWidget(node, n, where) || !addChildren(node, n, where)) return nullptr;
    return node;
}

bool readDocument(const std::string& file, rapidjson::Document& doc) {
    bool ok = false;
    std::string text = FileUtils::getInstance()->getDataFromFile(file, &ok);
    // The flag decides, not the text: empty text with ok set goes on and fails in the parser.
    if (!ok) {
        log("layout not found: %s", file.c_str());
        return false;
    }
    // Parse copies the strings into doc, so text may go when this function returns.
    doc.Parse(text.data(), text.size());
    if (doc.HasParseError()) {
        log("layout %s: malformed JSON at %zu: %s", file.c_str(), doc.GetErrorOffset(),
            rapidjson::GetParseError_En(doc.GetParseError()));
        return false;
    }
    // IsObject goes first, as HasMember needs an object. A file read only for its animations must
    // have a root too.
    if (!doc.IsObject() || !doc.HasMember("root")) {
        log("layout %s: no root node", file.c_str());
        return false;
    }
    return true;
}

}  // namespace

Node* LayoutLoader::createNode(const std::string& file) {
    rapidjson::Document doc;
    if (!readDocument(file, doc)) return nullptr;
    return Reader(file).build(doc["root"], "");
}

Timeline* LayoutLoader::createTimeline(const std::string& file) {
    rapidjson::Document doc;
    if (!readDocument(file, doc)) return nullptr;
    Timeline* timeline = Timeline::create();
    // Having no animations is not an error: the caller gets an empty timeline, not null.
    if (!doc.HasMember("animations")) return timeline;
    const Json& list = doc["animations"];
    if (!list.IsArray()) {
        log("layout %s: animations is not a list", file.c_str());
        return nullptr;
    }
    for (const Json& a : list.GetArray()) {
        // Each lookup by key has its HasMember test to the left, since rapidjson asserts on a
        // missing key. A duration of 0 passes, and Timeline::step has a branch for it.
        if (!a.IsObject() || !a.HasMember("name") || !a["name"].IsString() || !a.HasMember("duration") ||
            !a["duration"].IsNumber() || a["duration"].GetDouble() < 0 ||
            (a.HasMember("loop") && !a["loop"].IsBool())) {
            log("layout %s: an animation needs a name, a duration of 0 or more and an optional loop flag",
                file.c_str());
            return nullptr;
        }
        Timeline::AnimationInfo info;
        info.name = a["name"].GetString();
        info.duration = a["duration"].GetFloat();
        info.loop = a.HasMember("loop") && a["loop"].GetBool();
        // A name that occurs twice keeps its first place in the timeline but takes the later
        // values.
        timeline->addAnimationInfo(info);
    }
    return timeline;
}

// An empty factory is ignored, so the old one stays. A known type is replaced and a new one added;
// nodes already built don't change.
void LayoutLoader::registerType(const std::string& type, Factory factory) {
    if (factory) factories()[type] = std::move(factory);
}

}  // namespace engine
