// The success screen: a campaign mission won, or an endless run over. Building it has the win
// paid out and recorded (recordMissionWin) and shows what that paid. Its buttons only lead back
// to the front end.
#pragma once

#include "game/battle/ResultScreen.h"

#include "engine/base/Geometry.h"

#include <string>

namespace eng {
class Menu;
class Sprite;
} // namespace eng

struct RunSettings;

class SuccessScreen : public ResultScreen {
public:
    // `clock`: the mission's clock as it stopped, shown as the time left (or taken, when endless).
    static SuccessScreen* create(int clock, SavedProgress& progress, RunSettings& settings);
    // Has the loader bring in what the screen draws that the mission does not hold (the page of
    // its numbers' font), so that the frame it opens in decodes and uploads nothing.
    static void loadAhead();
    ~SuccessScreen() override;
    bool init() override;

    // Back to the campaign map.
    virtual void onBack();
    // The hub of the next mission once this one has three stars, else of this one again.
    virtual void onNext();

    eng::Sprite* titleSprite = nullptr;
    eng::Menu* buttonMenu = nullptr;

protected:
    SuccessScreen(int clock, SavedProgress& progress, RunSettings& settings);

private:
    void showEndless(int bestBefore);
    void showCampaign(int level, int starsBefore);
    void drawStars(int stars);
    // The emblem's stars: gold as many as earned, the rest grey.
    void lightEmblemStars(int stars);
    void writeOnRibbon(const std::string& text);
    // Names a number of the panel, the words ending at `end`.
    void noteNumber(const std::string& text, eng::Vec2 end);

    int money = 0;
    int ammunition = 0;
    int clock_ = 0;
};
