// The title menu: play, service page, combat record and the sound switch, over five bullet holes
// that open the screen. While today's login reward is uncollected it opens the reward pop-up.
// The back key asks the host to quit.
#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class Menu;
class MenuItem;
class MenuItemToggle;
} // namespace eng

struct RunSettings;
struct SavedProgress;

class MainMenu : public eng::Layer {
    // The progress and the run's settings the screen reads and changes; they outlive every screen.
    SavedProgress& progress_;
    RunSettings& settings_;

public:
    static MainMenu* create(SavedProgress& progress, RunSettings& settings);
    ~MainMenu() override;
    bool init() override;
    void onEnter() override;
    // Has the loader's worker decode what the menu shows as it opens (its background, buttons,
    // the host's money panel, the bullet holes, the login pop-up), and nothing else of the
    // front end: the intro calls it ahead of the menu.
    static void decodeOpeningAhead();

    void keyBackClicked() override;
    virtual void onPlay(eng::MenuItem* sender);
    virtual void onAbout(eng::MenuItem* sender);
    // The back key's action: the host's quit flow.
    virtual void onQuit();
    virtual void onRecord(eng::MenuItem* sender);
    virtual void onMusic(eng::MenuItem* sender);

    // The bullet holes of the opening, in the order they appear.
    static constexpr eng::Vec2 kOpeningHoles[5] = {
        {780, 435}, {650, 370}, {540, 440}, {440, 430}, {340, 375}};

    eng::Menu* buttonMenu = nullptr;
    eng::MenuItemToggle* soundToggle = nullptr;
    int introTicks = 6;

protected:
    MainMenu(SavedProgress& progress, RunSettings& settings);

private:
    void openingTick();
};
