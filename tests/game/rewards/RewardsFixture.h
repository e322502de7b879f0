// The world the reward screens are tested in: the game launched headless on the front-end host,
// the story intro taken away so that only the screen under test (and the money panel) is on
// show, and helpers to touch a button where the player would see it.
#pragma once

#include "GameFixture.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/Money.h"
#include "game/shell/Progress.h"

#include <string>
#include <vector>

class RewardsFixture : public GameFixture {
protected:
    void SetUp() override { start(); }

    // Launches and clears the front-end host of its screens.
    void start() {
        launch();
        clearScreens();
    }

    // Removes every screen layer of the front-end host; the money panel stays.
    static void clearScreens() {
        FrontEndScene* host = frontEndScene();
        std::vector<eng::Node*> screens;
        for (eng::Node* child : host->children())
            if (dynamic_cast<eng::Layer*>(child))
                screens.push_back(child);
        for (eng::Node* screen : screens)
            screen->removeFromParent(true);
    }

    static FrontEndScene* frontEndScene() { return frontEndHost(); }

    template <class T> T* show(T* screen, int z) {
        frontEndScene()->addChild(screen, z);
        return screen;
    }

    static void setMoney(int amount) {
        savedProgress().money = amount;
        sealMoneyBalance(savedProgress());
    }

    // The centre of a node on screen.
    static eng::Vec2 centreOf(const eng::Node* node) {
        const eng::Size size = node->contentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    void tapOn(const eng::Node* node) { tap(centreOf(node)); }

    static bool holds(const eng::Node* parent, const eng::Node* node) {
        for (const eng::Node* child : parent->children())
            if (child == node)
                return true;
        return false;
    }

    static eng::SpriteFrame* frame(const std::string& name) {
        return eng::SpriteFrameCache::instance().spriteFrameByName(name);
    }
    static bool shows(const eng::Sprite* sprite, const std::string& name) {
        return sprite && sprite->isFrameDisplayed(frame(name));
    }

    // How often the effect `file` ("button_0.mp3") was asked for since the last call.
    static int timesPlayed(const std::string& file) {
        int times = 0;
        for (const std::string& played : eng::AudioEngine::instance().takeEffectLog())
            if (played.ends_with(file))
                ++times;
        return times;
    }
};
