#include "ScreenLayout.h"

#include "engine/assets/BitmapFontCache.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Utf8.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/autoplay/SceneQuery.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <utility>

namespace layout {

namespace {

constexpr eng::Rect kScreen{0, 0, 800, 480};
// Layout tables give whole points and pictures are cut to whole texels: boxes that meet or
// cross by less than this are side by side, not one over the other.
constexpr float kSlack = 1.0f;
// A picture this small beside a number is a sign the player reads with it: a coin, a star.
constexpr float kSignSize = 40;

const std::string* labelText(const eng::Node* n) {
    if (auto* l = dynamic_cast<const eng::LabelTTF*>(n))
        return &l->string();
    if (auto* l = dynamic_cast<const eng::LabelBMFont*>(n))
        return &l->string();
    if (auto* l = dynamic_cast<const eng::LabelAtlas*>(n))
        return &l->string();
    return nullptr;
}

std::string where(const eng::Node* n) {
    char at[48];
    std::snprintf(at, sizeof at, " at (%g, %g)", double(n->position().x), double(n->position().y));
    return at;
}

std::string extent(const eng::Rect& r) {
    char text[64];
    std::snprintf(text, sizeof text, " [%.1f..%.1f x %.1f..%.1f]", double(r.minX()), double(r.maxX()),
                  double(r.minY()), double(r.maxY()));
    return text;
}

bool coversScreen(const eng::Rect& r) {
    return r.minX() <= kScreen.minX() && r.minY() <= kScreen.minY() && r.maxX() >= kScreen.maxX() &&
           r.maxY() >= kScreen.maxY();
}

bool isOnScreen(const eng::Rect& r) {
    return r.maxX() > kScreen.minX() && r.minX() < kScreen.maxX() && r.maxY() > kScreen.minY() &&
           r.minY() < kScreen.maxY();
}

bool overlaps(const eng::Rect& a, const eng::Rect& b) {
    return std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX()) > kSlack &&
           std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY()) > kSlack;
}

bool isPartlyOff(const eng::Rect& r) {
    return r.minX() < kScreen.minX() - kSlack || r.minY() < kScreen.minY() - kSlack ||
           r.maxX() > kScreen.maxX() + kSlack || r.maxY() > kScreen.maxY() + kSlack;
}

// A one-line bitmap-font label covers what its glyphs ink, not the font's whole line: the
// line's room for descenders under a row of digits hides nothing.
eng::Rect inkRect(const eng::LabelBMFont& label, const eng::Rect& line) {
    const auto font = eng::BitmapFontCache::instance().font(label.fntFile());
    if (!font || label.lineCount() != 1 || font->file.lineHeight <= 0)
        return line;
    int top = font->file.lineHeight, bottom = 0;
    for (char32_t c : eng::decodeUtf8(label.string()))
        if (const eng::BitmapGlyph* g = font->file.glyph(c); g && g->height > 0) {
            top = std::min(top, g->yOffset);
            bottom = std::max(bottom, g->yOffset + g->height);
        }
    if (bottom <= top)
        return line;
    const float perPixel = line.size.height / float(font->file.lineHeight);
    return {line.minX(), line.maxY() - bottom * perPixel, line.size.width, (bottom - top) * perPixel};
}

// The size of a label's font on the screen: a TrueType label's font size, a bitmap font's line
// or a character map's cell, times the scale the label is drawn at.
float textHeightOf(const eng::Node* node, const eng::Rect& onScreen) {
    const eng::Size size = node->contentSize();
    if (size.height <= 0)
        return 0;
    const float scale = onScreen.size.height / size.height;
    if (auto* l = dynamic_cast<const eng::LabelTTF*>(node))
        return l->fontSize() * scale;
    if (auto* l = dynamic_cast<const eng::LabelBMFont*>(node))
        return size.height / float(std::max<size_t>(l->lineCount(), 1)) * scale;
    return size.height * scale; // a character map is one row of cells
}

// The pictures with words painted in them, and the height of their smallest words in the picture's
// own pixels, as the asset generator wrote them beside the pack.
const std::vector<std::pair<std::string, float>>& paintedWords() {
    static const std::vector<std::pair<std::string, float>> table = [] {
        std::vector<std::pair<std::string, float>> rows;
        std::ifstream in(std::string(SNIPER_ASSET_DIR) + "/.assetgen-text-sizes");
        std::string name;
        float size = 0;
        while (in >> name >> size)
            rows.emplace_back(name, size);
        return rows;
    }();
    return table;
}

struct WordsInPictures {
    using Painted = std::pair<float, std::string>; // the smallest words, the picture's name
    std::map<const eng::SpriteFrame*, Painted> frames;
    std::map<const eng::Texture2D*, Painted> files;

    // The frames and pictures loaded now: a frame's name is known only while its atlas is.
    WordsInPictures() {
        auto& frameCache = eng::SpriteFrameCache::instance();
        for (const auto& [name, size] : paintedWords()) {
            if (frameCache.hasSpriteFrame(name))
                frames[frameCache.spriteFrameByName(name)] = {size, name};
            else if (const eng::Texture2D* texture = eng::TextureCache::instance().textureForName(name))
                files[texture] = {size, name};
        }
    }
    // The smallest words of the picture a sprite shows, in its pixels; 0 when it has none.
    Painted of(const eng::Sprite& sprite) const {
        if (const eng::SpriteFrame* frame = sprite.displayFrame()) {
            const auto it = frames.find(frame);
            return it == frames.end() ? Painted{} : it->second;
        }
        const auto it = files.find(sprite.texture());
        return it == files.end() ? Painted{} : it->second;
    }
};

bool isWithin(const eng::Node* node, const eng::Node* ancestor) {
    for (const eng::Node* n = node; n; n = n->parent())
        if (n == ancestor)
            return true;
    return false;
}

class Collector {
public:
    std::vector<Box> boxes;
    WordsInPictures words;

    // Children with negative z draw before their parent, the rest after it.
    void visit(eng::Node* node) {
        if (!node->isVisible())
            return;
        const std::vector<eng::Node*> children = node->children();
        auto it = children.begin();
        for (; it != children.end() && (*it)->zOrder() < 0; ++it)
            visit(*it);
        look(node);
        for (; it != children.end(); ++it)
            visit(*it);
    }

private:
    void look(eng::Node* node) {
        const eng::Rect rect = autoplay::screenRect(node);
        if (rect.size.width <= 0 || rect.size.height <= 0)
            return;
        auto* item = dynamic_cast<eng::MenuItem*>(node);
        auto* dim = dynamic_cast<eng::LayerColor*>(node);
        // Whatever covers the whole screen hides what was drawn before it from the player.
        if ((item && dynamic_cast<eng::Menu*>(item->parent())) || (dim && dim->opacity() > 0)) {
            if (coversScreen(rect)) {
                boxes.clear();
                return;
            }
        }
        if (!isOnScreen(rect))
            return;
        if (item && dynamic_cast<eng::Menu*>(item->parent()) && item->hasCallback()) {
            boxes.push_back({Box::Button, rect, item->worldTouchBox(), 0, node, "button" + where(node)});
            return;
        }
        if (node->displayedOpacity() == 0)
            return;
        if (const std::string* text = labelText(node)) {
            const auto* bitmapText = dynamic_cast<const eng::LabelBMFont*>(node);
            if (!text->empty())
                boxes.push_back({Box::Label,
                                 bitmapText ? inkRect(*bitmapText, rect) : rect,
                                 {},
                                 textHeightOf(node, rect),
                                 node,
                                 "label \"" + *text + "\"" + where(node)});
            return;
        }
        if (auto* sprite = dynamic_cast<const eng::Sprite*>(node))
            if (const auto [smallest, picture] = words.of(*sprite);
                smallest > 0 && node->contentSize().height > 0)
                boxes.push_back({Box::Words,
                                 rect,
                                 {},
                                 smallest * rect.size.height / node->contentSize().height,
                                 node,
                                 "words in " + picture + where(node)});
        if (isSign(node, rect))
            boxes.push_back({Box::Sign, rect, {}, 0, node, "sign" + where(node)});
    }

    static bool isSign(const eng::Node* node, const eng::Rect& rect) {
        if (!dynamic_cast<const eng::Sprite*>(node) || rect.size.width > kSignSize ||
            rect.size.height > kSignSize)
            return false;
        // A button's own pictures are the button.
        if (auto* item = dynamic_cast<const eng::MenuItemSprite*>(node->parent()))
            return node != item->normalImage() && node != item->selectedImage() &&
                   node != item->disabledImage();
        return true;
    }
};

} // namespace

std::vector<Box> visibleBoxes(eng::Node* root) {
    Collector c;
    if (root)
        c.visit(root);
    return std::move(c.boxes);
}

std::string Fault::text() const {
    switch (kind) {
    case OffScreen:
        return first + " lies partly off the screen";
    case SmallButton:
        return first + " takes touches over less than a thumb";
    case TouchBoxesMeet:
        return first + " takes touches where " + second + " does";
    case SmallText:
        return first + " is drawn too small to read";
    case Overlap:
        break;
    }
    return first + " overlaps " + second;
}

std::string Fault::detail() const {
    return second.empty() ? text() + extent(firstRect) : text() + extent(firstRect) + extent(secondRect);
}

std::vector<Fault> layoutFaults(const std::vector<Box>& boxes) {
    std::vector<Fault> faults;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& a = boxes[i];
        if (a.kind == Box::Button && isPartlyOff(a.rect))
            faults.push_back({Fault::OffScreen, a.name, {}, a.rect, {}});
        if (a.kind == Box::Button &&
            (a.touch.size.width < kThumbPoints - kSlack || a.touch.size.height < kThumbPoints - kSlack))
            faults.push_back({Fault::SmallButton, a.name, {}, a.touch, {}});
        if ((a.kind == Box::Label || a.kind == Box::Words) && a.textHeight < kSmallestText - 0.05f)
            faults.push_back(
                {Fault::SmallText, a.name + " (" + std::to_string(a.textHeight) + ")", {}, a.rect, {}});
        if (a.kind == Box::Words)
            continue;
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& b = boxes[j];
            if (b.kind == Box::Words)
                continue;
            if (a.kind == Box::Button && b.kind == Box::Button && overlaps(a.touch, b.touch))
                faults.push_back({Fault::TouchBoxesMeet, a.name, b.name, a.touch, b.touch});
            // Only what has a label in it can hide something the player must read.
            if (a.kind != Box::Label && b.kind != Box::Label)
                continue;
            if (!overlaps(a.rect, b.rect))
                continue;
            // A caption that is part of its button is where it belongs.
            if ((a.kind == Box::Button && isWithin(b.node, a.node)) ||
                (b.kind == Box::Button && isWithin(a.node, b.node)))
                continue;
            faults.push_back({Fault::Overlap, a.name, b.name, a.rect, b.rect});
        }
    }
    return faults;
}

} // namespace layout
