/*
 * Pays out the finished mission and draws the panel with its result. init calls recordMissionWin
 * before anything that shows a star, so from then on progress_ holds the new state and the
 * returned MissionWin the state before it; showCampaign needs both. Money, ammunition and clock
 * are drawn for either kind of mission, while showEndless and showCampaign add the other numbers
 * and the buttons. titleSprite carries the caption, the ribbon words and the emblem stars, so it
 * has to exist before they are added. The buttons leave through leaveMissionTo and then remove the
 * screen.
 */
#include "game/battle/SuccessScreen.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/battle/BattleLinks.h"
#include "game/battle/WinRules.h"
#include "game/shell/DrawHelpers.h"
#include "game/shell/GameMessages.h"
#include "game/shell/GameTables.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"
#include "game/shell/Sound.h"

#include <string>

namespace {
constexpr int kMaxStars = 3;
constexpr float kNumberScale = 0.6f;
constexpr float kStarScale = 0.8f;
constexpr int kClockTag = 90;

// The emblem's three stars in its own points, the middle one larger and higher; they light from
// the left, as many as the mission has now.
struct EmblemStar {
    eng::Vec2 at;
    float size;
};
// The places are in titleSprite's own space because the stars become its children.
// lightEmblemStars divides the size by kStarFrameSize to get the scale: 52 / 44 is about 1.18 for
// the middle star, 40 / 44 about 0.91 for the outer two.
constexpr EmblemStar kEmblemStars[kMaxStars] = {{{104, 244}, 40}, {{150, 256}, 52}, {{196, 244}, 40}};
constexpr float kStarFrameSize = 44;
constexpr eng::Vec2 kRibbonAt{150, 41};
constexpr float kRibbonTextSize = 28;

// What the panel's numbers are, each named on its left, before its sign where it has one.
constexpr float kNoteSize = 16;
constexpr eng::Color3B kNoteColour{207, 232, 245};
constexpr float kLeftNotesEnd = 132;  // before the clock at 150
constexpr float kRightNotesEnd = 398; // before the reward signs at 415
constexpr float kScoreNotesEnd = 172; // before the endless scores at 180

// The picture of the numbers' font (addBigNumberLabel), which the mission itself does not draw.
constexpr const char* kNumberFontPage = "futura-48.png";
} // namespace

SuccessScreen::SuccessScreen(int clock, SavedProgress& progress, RunSettings& settings)
    : ResultScreen(progress, settings), clock_(clock) {}

SuccessScreen::~SuccessScreen() {}

SuccessScreen* SuccessScreen::create(int clock, SavedProgress& progress, RunSettings& settings) {
    return eng::adoptCreated(new SuccessScreen(clock, progress, settings),
                             [](SuccessScreen* l) { return l->init(); });
}

void SuccessScreen::loadAhead() {
    eng::TextureCache::instance().preloadImage(kNumberFontPage);
}

bool SuccessScreen::init() {
    // A failure here leaves before the win is recorded, so nothing is paid without a screen to
    // show it.
    if (!Layer::init())
        return false;
    openScreen();
    const int level = settings_.level;
    const bool endless = level == kEndlessLevel;
    // Must run just once per screen: a second call would pay again and could add another star.
    const MissionWin win = recordMissionWin(progress_, settings_);
    money = win.money;
    ammunition = win.ammunition;

    eng::Sprite* panel = eng::Sprite::createWithSpriteFrameName("success_bg.png");
    panel->setAnchorPoint({0, 0});
    panel->setPosition({0, 0});
    addChild(panel);
    titleSprite = landTitle("s_dk.png", {661, 296}, "success_");
    addChild(titleSprite);
    // An endless run is never won: it ends, and the screen says so, with the score it made.
    const char* captionFrame = !endless      ? "o_success.png"
                               : win.newBest ? "o_success_1.png"
                                             : "o_run_over.png";
    eng::Sprite* caption = eng::Sprite::createWithSpriteFrameName(captionFrame);
    caption->setPosition({150, 150});
    titleSprite->addChild(caption);
    writeOnRibbon(endless ? "得分 " + std::to_string(settings_.endlessScore) : std::string("胜利"));

    if (endless)
        showEndless(win.bestBefore);
    else
        showCampaign(level, win.starsBefore);

    addBigNumberLabel(this, ammunition, kNumberScale, {440, 238}, eng::kNoTag);
    addBigNumberLabel(this, money, kNumberScale, {440, 295}, eng::kNoTag);
    // The label starts at 0 and is made under kClockTag first, because showClock is given only the
    // tag, not the label.
    addBigNumberLabel(this, 0, kNumberScale, {180, 240}, kClockTag);
    showClock(this, clock_, kClockTag);
    noteNumber(endless ? "用时" : "剩余时间", {kLeftNotesEnd, 228});
    noteNumber("弹药", {kRightNotesEnd, 228});
    noteNumber("钞票", {kRightNotesEnd, 285});
    scheduleUpdate();
    return true;
}

// The earlier best comes in as a parameter because progress_.endlessBestScore may already be this
// run's score. The single button stands in the middle, as an endless run has no next mission.
void SuccessScreen::showEndless(int bestBefore) {
    buttonMenu = eng::Menu::create(
        {bottomButton("bank_level.png", "bank_level_1.png", [this] { onBack(); }, {400, 50})});
    buttonMenu->setPosition({0, 0});
    addChild(buttonMenu);
    addBigNumberLabel(this, settings_.endlessScore, kNumberScale, {180, 295}, eng::kNoTag);
    addBigNumberLabel(this, bestBefore, kNumberScale, {180, 360}, eng::kNoTag);
    addBigNumberLabel(this, settings_.endlessKills, kNumberScale, {440, 360}, eng::kNoTag);
    noteNumber(g_sMessage[41], {kScoreNotesEnd, 285});
    noteNumber(g_sMessage[40], {kScoreNotesEnd, 350});
    noteNumber("击毙", {kRightNotesEnd, 350});
}

void SuccessScreen::showCampaign(int level, int starsBefore) {
    std::vector<eng::MenuItem*> buttons{
        bottomButton("bank_level.png", "bank_level_1.png", [this] { onBack(); }, {240, 50})};
    // The last mission at full stars leads nowhere further.
    if (!(level >= kLastCampaignLevel && starsBefore == kMaxStars))
        buttons.push_back(bottomButton("b_next.png", "b_next_1.png", [this] { onNext(); }, {560, 50}));
    buttonMenu = eng::Menu::createWithItems(buttons);
    buttonMenu->setPosition({0, 0});
    addChild(buttonMenu);

    // recordMissionWin has already raised this count, so a first win lights one star although
    // starsBefore is 0.
    drawStars(progress_.levelStars[level]);
    lightEmblemStars(progress_.levelStars[level]);
    // The soldiers are counted in the row that was fought, hence starsBefore and not the new star
    // count, which would give the next row's number.
    addBigNumberLabel(this, g_LevelNpcTable[level][starsBefore][0], kNumberScale, {440, 360}, eng::kNoTag);
    noteNumber("敌人", {kRightNotesEnd, 350});
}

void SuccessScreen::lightEmblemStars(int stars) {
    for (int i = 0; i < kMaxStars; ++i) {
        eng::Sprite* star =
            eng::Sprite::createWithSpriteFrameName(i < stars ? "over_xing.png" : "over_xing_0.png");
        star->setPosition(kEmblemStars[i].at);
        star->setScale(kEmblemStars[i].size / kStarFrameSize);
        titleSprite->addChild(star);
    }
}

void SuccessScreen::writeOnRibbon(const std::string& text) {
    if (eng::LabelTTF* words = eng::LabelTTF::create(text, "Arial", kRibbonTextSize)) {
        words->setPosition(kRibbonAt);
        titleSprite->addChild(words, 1);
    }
}

// Anchored at the right edge, so a longer text grows to the left and never into the number on its
// right. If the label can't be made, the number simply stays without its note.
void SuccessScreen::noteNumber(const std::string& text, eng::Vec2 end) {
    if (eng::LabelTTF* note = eng::LabelTTF::create(text, "Arial", kNoteSize)) {
        note->setAnchorPoint({1, 0.5f});
        note->setPosition(end);
        note->setColor(kNoteColour);
        addChild(note, 1);
    }
}

// The lower row has `stars` stars and the upper row one fewer: for 2 stars, the lower has them at
// x 170 and 210 and the upper one at 170. A count of 0 or less draws nothing.
void SuccessScreen::drawStars(int stars) {
    auto row = [this](int count, float y) {
        for (int i = 0; i < count; ++i) {
            eng::Sprite* star = eng::Sprite::createWithSpriteFrameName("over_xing.png");
            star->setAnchorPoint({0, 0});
            star->setScale(kStarScale);
            star->setPosition({170.0f + 40.0f * static_cast<float>(i), y});
            addChild(star);
        }
    };
    row(stars, 255);
    row(stars - 1, 320);
}

void SuccessScreen::onBack() {
    playSound(progress_, "button_", 0);
    leaveMissionTo(progress_, settings_, FrontEndScreen::Map);
    // Stays last, since the screen may be gone once its parent lets go of it; no member may be
    // used after this.
    removeFromParent(true);
}

void SuccessScreen::onNext() {
    playSound(progress_, "button_", 0);
    const int level = settings_.level;
    // Reads the count after the win, so the win that earns the third star already moves on. With
    // one or two stars the level stays, and the hub opens on the same mission for its next star
    // row. The level has to change before leaveMissionTo is handed the settings.
    if (progress_.levelStars[level] > 2)
        settings_.level = level + 1;
    leaveMissionTo(progress_, settings_, FrontEndScreen::Hub);
    removeFromParent(true);
}
