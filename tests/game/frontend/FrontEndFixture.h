// The game booted headless with the front end on show: helpers to put one screen in the
// front-end host, to find buttons and pictures by where the layout puts them, and to press them
// as a player would.
#pragma once

#include "GameFixture.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/RefPtr.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/GameTables.h"
#include "game/shell/Money.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"
#include "game/shell/RunState.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

class FrontEndFixture : public GameFixture {
protected:
    // Every test starts from the values a new process has.
    FrontEndFixture() {
        resetProgressGlobals();
        resetRunState();
    }

    static constexpr int kIntroFrames = 690; // 11.5 s

    FrontEndScene* host() const { return frontEndHost(); }

    // Launches and lets the intro run out, so that the menu is on show.
    void launchToMenu() {
        launch();
        step(kIntroFrames);
    }

    // Launches, skips the intro and leaves `screen` alone in the front-end host at z.
    template <class T> T* launchWith(int z = 0) {
        launch();
        return replaceScreens<T>(z);
    }
    // Takes every screen layer out of the front-end host and adds a new T at z.
    template <class T> T* replaceScreens(int z = 0) {
        for (eng::Layer* layer : screens())
            layer->removeFromParent(true);
        T* screen = nullptr;
        if constexpr (requires { T::create(savedProgress(), runSettings()); })
            screen = T::create(savedProgress(), runSettings());
        else if constexpr (requires { T::create(savedProgress()); })
            screen = T::create(savedProgress());
        else
            screen = T::create();
        host()->addChild(screen, z);
        step();
        return screen;
    }

    // The layers that are direct children of the front-end host, in draw order.
    std::vector<eng::Layer*> screens() const {
        std::vector<eng::Layer*> out;
        if (host())
            for (eng::Node* child : host()->children())
                if (auto* layer = dynamic_cast<eng::Layer*>(child))
                    out.push_back(layer);
        return out;
    }
    // The front-end host's screen of that class name, or null.
    eng::Layer* screenNamed(const std::string& className) const {
        for (eng::Layer* layer : screens())
            if (layer->className() == className)
                return layer;
        return nullptr;
    }

    // The menu item under `root` that the layout places at `position` (its own position).
    static eng::MenuItem* itemAt(eng::Node* root, eng::Vec2 position) {
        return nodeAt<eng::MenuItem>(root, position);
    }
    // The sprite under `root` placed at `position` in its parent.
    static eng::Sprite* spriteAt(eng::Node* root, eng::Vec2 position) {
        return nodeAt<eng::Sprite>(root, position);
    }
    template <class T> static T* nodeAt(eng::Node* root, eng::Vec2 position) {
        if (!root)
            return nullptr;
        for (eng::Node* child : root->children()) {
            if (auto* t = dynamic_cast<T*>(child))
                if (near(t->position(), position))
                    return t;
            if (T* found = nodeAt<T>(child, position))
                return found;
        }
        return nullptr;
    }
    static bool near(eng::Vec2 a, eng::Vec2 b) {
        return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
    }

    // The centre of a node on screen.
    static eng::Vec2 centreOf(const eng::Node* node) {
        const eng::Size size = node->contentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // Taps the middle of the item (fails the test when there is none).
    void press(eng::Node* item) {
        ASSERT_NE(item, nullptr);
        ASSERT_GT(item->contentSize().width, 0) << "the button has no picture";
        tap(centreOf(item));
    }
    void pressAt(eng::Node* root, eng::Vec2 position) { press(itemAt(root, position)); }

    // Whether the sprite shows the front-end atlas frame of that name.
    static bool showsFrame(const eng::Sprite* sprite, const std::string& frame) {
        return sprite && eng::SpriteFrameCache::instance().hasSpriteFrame(frame) &&
               sprite->isFrameDisplayed(eng::SpriteFrameCache::instance().spriteFrameByName(frame));
    }

    // The open dialog's confirm button: the item that shows "to_yes.png".
    eng::MenuItem* dialogConfirmButton() const {
        eng::Texture2D* yes = eng::TextureCache::instance().addImage("to_yes.png");
        eng::MenuItem* found = nullptr;
        std::function<void(eng::Node*)> walk = [&](eng::Node* node) {
            if (auto* item = dynamic_cast<eng::MenuItemSprite*>(node))
                if (auto* image = dynamic_cast<eng::Sprite*>(item->normalImage());
                    image && image->texture() == yes)
                    found = item;
            for (eng::Node* child : node->children())
                walk(child);
        };
        if (eng::Layer* dialog = screenNamed("Dialog"))
            walk(dialog);
        return found;
    }
    // Confirms the open dialog once it has popped in.
    void confirmDialog() {
        step(30);
        press(dialogConfirmButton());
    }

    // Sets the balance as a save would have left it.
    static void setMoney(int amount) {
        savedProgress().money = amount;
        sealMoneyBalance(savedProgress());
    }
};
