/*
 * Pays out a won mission and shows its result. init works out money and bullets from the kills or
 * from the level's enemy table, then hands over to the endless or the campaign branch for the
 * buttons, the best score or the new star. All of it works on global progress, and the order
 * counts: rewards use the star count from before the win, while the unlock and the next button use
 * the raised one. The HUD layer must still exist when this screen is created, or the remaining
 * time shows as 0.
 */
#include "game/battle/GameSuccessLayer.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/battle/BattleLinks.h"
#include "game/battle/GameLayer.h"
#include "game/shell/DrawHelpers.h"
#include "game/shell/GameTables.h"
#include "game/shell/Global.h"
#include "game/shell/Money.h"
#include "game/shell/Progress.h"
#include "game/shell/RunState.h"
#include "game/shell/Sound.h"

#include <algorithm>

namespace {
constexpr int kMaxStars = 3;
constexpr int kLastCampaignLevel = 15;
constexpr int kDailyWins = 3;
constexpr float kNumberScale = 0.6f;
constexpr float kStarScale = 0.8f;
// The picture of the numbers' font (drawNumS), which the mission itself does not draw.
constexpr const char* kNumberFontPage = "futura-48.png";
} // namespace

GameSuccessLayer::GameSuccessLayer() {
    g_global()->m_pGameSuccessLayer = this;
}

GameSuccessLayer::~GameSuccessLayer() {
    if (g_global()->m_pGameSuccessLayer == this)
        g_global()->m_pGameSuccessLayer = nullptr;
}

GameSuccessLayer* GameSuccessLayer::create() {
    return eng::adoptCreated(new GameSuccessLayer, [](GameSuccessLayer* l) { return l->init(); });
}

void GameSuccessLayer::loadAhead() {
    eng::TextureCache::instance().preloadImage(kNumberFontPage);
}

bool GameSuccessLayer::init() {
    if (!Layer::init())
        return false;
    openScreen();
    const int level = GameLevel_Index;
    // The star count before this win picks the row of the enemy table, so it is clamped to the
    // table's rows. payCampaign raises the stored count later, but this copy stays as it was.
    const int starsBefore = std::clamp(g_GameLevelStar[level], 0, kLevelNpcRows - 1);
    const bool endless = level == kEndlessLevel;

    // The pay, the stars, the unlock and the task count are saved in one commit.
    const SaveScope scope;
    if (endless) {
        // Each kill pays 75 and gives 2 bullets, so 10 kills bring 750 money and 20 bullets.
        money = static_cast<int>(static_cast<float>(Full_DeadNpc) * 50 * 1.5f);
        g_addMoney(money);
        ammunition = 2 * Full_DeadNpc;
    } else {
        const int total = g_LevelNpcTable[level][starsBefore][0];
        // A win pays 150 for each enemy in the row until the level has three stars: 12 enemies
        // give 1800 money and 24 bullets. Replaying a level at three stars still gives the bullets
        // but adds no money.
        if (starsBefore <= 2) {
            money = static_cast<int>(static_cast<float>(total) * 100 * 1.5f);
            g_addMoney(money);
        }
        ammunition = 2 * total;
    }
    gun_zd[GameGun_Index] += ammunition;

    eng::Sprite* panel = eng::Sprite::createWithSpriteFrameName("success_bg.png");
    panel->setAnchorPoint({0, 0});
    panel->setPosition({0, 0});
    addChild(panel);
    titleSprite = landTitle("s_dk.png", {661, 296});
    addChild(titleSprite);
    // Has to be decided before payEndless raises the stored best, or a record would no longer look
    // like one. Equalling the best does not count.
    const bool newBest = endless && Full_ScoreMax < Full_Score;
    eng::Sprite* caption =
        eng::Sprite::createWithSpriteFrameName(newBest ? "o_success_1.png" : "o_success.png");
    caption->setPosition({150, 150});
    titleSprite->addChild(caption);

    if (endless)
        payEndless(level);
    else
        payCampaign(level, starsBefore);

    // Runs after payCampaign so that the star just won already counts, and a first win therefore
    // opens the next level.
    if (level <= kLastCampaignLevel && g_GameLevelStar[level] > 0)
        GameLevelSuf[level + 1] = 0;

    const GameLayer* hud = g_global()->m_pGameLayer;
    drawNumS(this, ammunition, kNumberScale, {440, 238}, eng::kNoTag);
    drawNumS(this, money, kNumberScale, {440, 295}, eng::kNoTag);
    drawNumS(this, hud ? hud->missionClock : 0, kNumberScale, {180, 240}, eng::kNoTag);

    ++EveryDay[kDailyWins][0];
    saveData();
    scheduleUpdate();
    return true;
}

void GameSuccessLayer::payEndless(int) {
    buttonMenu = eng::Menu::create(
        {bottomButton("bank_level.png", "bank_level_1.png", [this] { onBack(); }, {400, 50})});
    buttonMenu->setPosition({0, 0});
    addChild(buttonMenu);
    drawNumS(this, Full_Score, kNumberScale, {180, 295}, eng::kNoTag);
    // Drawn before the update below, so the player sees the best score from before this run: with
    // 800 stored and 950 scored, the screen shows 800 and 950 is kept.
    drawNumS(this, Full_ScoreMax, kNumberScale, {180, 360}, eng::kNoTag);
    drawNumS(this, Full_DeadNpc, kNumberScale, {440, 360}, eng::kNoTag);
    if (Full_ScoreMax < Full_Score)
        Full_ScoreMax = Full_Score;
}

void GameSuccessLayer::payCampaign(int level, int starsBefore) {
    std::vector<eng::MenuItem*> buttons{
        bottomButton("bank_level.png", "bank_level_1.png", [this] { onBack(); }, {240, 50})};
    // The last mission at full stars leads nowhere further.
    if (!(level >= kLastCampaignLevel && starsBefore == kMaxStars))
        buttons.push_back(bottomButton("b_next.png", "b_next_1.png", [this] { onNext(); }, {560, 50}));
    buttonMenu = eng::Menu::createWithItems(buttons);
    buttonMenu->setPosition({0, 0});
    addChild(buttonMenu);

    if (starsBefore <= 2)
        g_GameLevelStar[level] = starsBefore + 1;
    drawStars(g_GameLevelStar[level]);
    // Uses the earlier star count because that row holds the enemies of the mission just played,
    // not those of the next round.
    drawNumS(this, g_LevelNpcTable[level][starsBefore][0], kNumberScale, {440, 360}, eng::kNoTag);
}

void GameSuccessLayer::drawStars(int stars) {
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
    // The second row has one star fewer, so at one star its loop does not run at all.
    row(stars - 1, 320);
}

void GameSuccessLayer::onBack() {
    gSoundCreat("button_", 0);
    leaveMissionTo(FrontEndScreen::Map);
    removeFromParent(true);
}

void GameSuccessLayer::onNext() {
    gSoundCreat("button_", 0);
    const int level = GameLevel_Index;
    // The stars were already raised by payCampaign. Winning with two stars makes three and moves
    // on to the next level, while a win that leaves one or two keeps the same level for its next
    // star.
    if (g_GameLevelStar[level] > 2)
        GameLevel_Index = level + 1;
    leaveMissionTo(FrontEndScreen::Hub);
    removeFromParent(true);
}
