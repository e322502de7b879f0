// Enemies: what each kind is made as, the hit points, the frame-counted behaviour, shots at the
// player through shield and equipment, the scope's hit test, and what a death changes.
#include "BattleFixture.h"
#include "game/shell/Progress.h"

#include "engine/files/FileUtils.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LayerColor.h"
#include "game/shell/BattleEffects.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/GameTables.h"
#include "game/shell/RunSettings.h"

#include <cmath>

namespace {

class EnemyTest : public BattleFixture {
protected:
    // A soldier of `kind` made by hand at a free place of the battlefield.
    Enemy* make(int kind, int slot = 14, eng::Vec2 at = {500, 300}, float scale = 1) {
        // A kind whose sprite file cannot be loaded gives null, which is passed on to the caller
        // without touching the field or its list. A made figure has to be both a child of the
        // field and an entry in enemyList.
        Enemy* e = Enemy::createEnemy(*field(), kind, at, scale, slot);
        if (e) {
            field()->addChild(e);
            field()->enemyList().emplace_back(e);
        }
        return e;
    }
    // Fires until one shot hits the player (a fifth of the attempts), as a figure in its fire
    // action does every frame; false if none hit.
    static bool fireUntilHit(Enemy* e) {
        // The red flash is the sign of a hit, so it must be at 0 on entry, or the first round
        // would report a hit that never happened. Returning at once means that exactly one hit has
        // been taken. With one attempt in five hitting, 1000 misses in a row are practically
        // impossible.
        for (int i = 0; i < 1000; ++i) {
            e->tryFire();
            if (field()->hitFlash->opacity() > 0)
                return true;
        }
        return false;
    }
    // Compares the pointer with the list and never reads through it, so it may be asked about an
    // enemy that has already been destroyed.
    static bool gone(const Enemy* e) {
        const auto list = enemies();
        return std::find(list.begin(), list.end(), e) == list.end();
    }
};

TEST_F(EnemyTest, KindsSelectFilePostureAndHitPoints) {
    startMission(1, 0); // 4 hit points per soldier
    struct Case {
        // `given` is the number passed to createEnemy. A digit repeated three times means the same
        // kind in its second posture: 222 becomes kind 2 with posture 1, whose actions start at 4
        // * 1 = 4.
        int given, kind, posture, hitPoints;
        bool soldier;
    };
    for (const Case& c :
         {Case{1, 1, 0, 4, true}, Case{2, 2, 0, 4, true}, Case{3, 3, 0, 4, true}, Case{111, 1, 1, 4, true},
          Case{222, 2, 1, 4, true}, Case{333, 3, 1, 4, true}, Case{4, 4, 0, 1, false}}) {
        // Read again for each case because every soldier made moves one from the still-to-spawn
        // count to the live count. The hostage, kind 4, changes neither.
        const int live = mission().liveEnemies, toSpawn = mission().enemiesToSpawn;
        Enemy* e = make(c.given, 7);
        ASSERT_NE(e, nullptr) << c.given;
        EXPECT_EQ(e->kind, c.kind) << c.given;
        EXPECT_EQ(e->posture, c.posture) << c.given;
        EXPECT_EQ(e->actionBase(), 4 * c.posture) << c.given;
        EXPECT_EQ(e->sprite->GetActionIndex(), 4 * c.posture) << c.given;
        EXPECT_EQ(e->hitPoints, c.hitPoints) << c.given;
        EXPECT_GE(e->timer, 5) << c.given;
        EXPECT_LE(e->timer, 20) << c.given;
        EXPECT_EQ(mission().liveEnemies, live + (c.soldier ? 1 : 0)) << c.given;
        EXPECT_EQ(mission().enemiesToSpawn, toSpawn - (c.soldier ? 1 : 0)) << c.given;
        // The node stays at the battlefield's origin; the sprite carries place and size.
        EXPECT_EQ(e->position(), eng::Vec2(0, 0));
        EXPECT_EQ(e->sprite->position(), eng::Vec2(500, 300));
    }
}

TEST_F(EnemyTest, SpriteFilesProvideEveryActionAndAHeadBox) {
    startMission(1);
    for (int kind : {1, 2, 3, 4}) {
        Enemy* e = make(kind);
        ASSERT_NE(e, nullptr);
        // A posture has four actions. Soldiers have two postures and so need 8, while the hostage
        // has one and needs 4; with fewer, actionBase() plus an action could point past the end.
        EXPECT_GE(e->sprite->GetActionCount(), kind == 4 ? 4 : 8);
        EXPECT_GE(e->sprite->GetFrameCollideCount(), 2);
        // The head is the top box.
        EXPECT_GT(boxCentre(e, 0).y, boxCentre(e, 1).y);
    }
}

TEST_F(EnemyTest, EndlessSoldiersGrowTougherWithTheMissionsKills) {
    startMission(kEndlessLevel, 0);
    // The pairs follow 1 + kills / 10 in whole numbers, held at 60: 57 kills give 1 + 5 = 6, 589
    // give 59, 590 reach 60, and 900 would give 91 but stay at 60.
    for (auto [kills, hitPoints] :
         {std::pair{0, 1}, {9, 1}, {10, 2}, {57, 6}, {589, 59}, {590, 60}, {900, 60}}) {
        runSettings().endlessKills = kills;
        Enemy* e = make(1);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->hitPoints, hitPoints) << kills;
        // Hostages are left out of the growth, so one hit point is expected even at 900 kills.
        Enemy* hostage = make(4);
        EXPECT_EQ(hostage->hitPoints, 1);
    }
}

TEST_F(EnemyTest, ANewEndlessRunDoesNotInheritTheLastMissionsKills) {
    startMission(4);
    runSettings().endlessKills = 35; // as a mission with 35 kills leaves it
    // The kills have to be cleared before the first soldiers are made, since hit points are fixed
    // at creation. Had the 35 survived, these soldiers would have 1 + 3 = 4 hit points.
    startMission(kEndlessLevel, 0);
    for (Enemy* e : soldiers())
        EXPECT_EQ(e->hitPoints, 1);
}

TEST_F(EnemyTest, AnUnloadableSpriteFileMakesNoEnemy) {
    startMission(1);
    const int live = mission().liveEnemies, toSpawn = mission().enemiesToSpawn;
    const auto paths = eng::FileUtils::instance().searchPaths();
    // The search paths belong to a shared object, so they are saved first and put back right after
    // the call, before any check. Otherwise later tests could not load their files.
    eng::FileUtils::instance().setSearchPaths({"/nonexistent"});
    EXPECT_EQ(Enemy::createEnemy(*field(), 1, {500, 300}, 1, 3), nullptr);
    eng::FileUtils::instance().setSearchPaths(paths);
    EXPECT_EQ(mission().liveEnemies, live);
    EXPECT_EQ(mission().enemiesToSpawn, toSpawn);
}

TEST_F(EnemyTest, BeforeTheAlertEnemiesOnlyStandButCountTheirIdleFrames) {
    startMission(1);
    // Ten seconds at 60 frames each. A new enemy's timer is at most 20 frames, so it is the
    // missing alert, not a timer still running, that keeps them standing.
    step(600);
    for (Enemy* e : enemies()) {
        EXPECT_EQ(e->action, e->actionBase());
        EXPECT_EQ(e->idleFrames, 600);
    }
}

TEST_F(EnemyTest, ALongIdleEnemyFiresAtItsFirstDecisionAfterTheAlert) {
    startMission(1);
    Enemy* e = soldiers().front();
    // A timer of 1 makes the very next frame a decision, and 291 idle frames are enough for that
    // decision to be firing.
    e->idleFrames = 291;
    e->timer = 1;
    mission().alerted = true;
    step();
    EXPECT_EQ(e->action, e->actionBase() + Enemy::kFire);
    EXPECT_EQ(e->sprite->GetActionIndex(), e->actionBase() + Enemy::kFire);
    EXPECT_GE(e->timer, 10);
    EXPECT_LE(e->timer, 15);
    // The burst ends when its timer runs out: standing again for 30 to 70 frames.
    e->timer = 1;
    step();
    EXPECT_EQ(e->action, e->actionBase());
    EXPECT_GE(e->timer, 30);
    EXPECT_LE(e->timer, 70);
}

TEST_F(EnemyTest, WalksAlternateDirectionAndTheSecondPostureMovesInPlace) {
    startMission(1);
    // At this scale of 0.5 the figure covers half a point per frame, so ten frames take it from
    // 500 to 495 and ten more bring it back.
    Enemy* walker = make(2, 14, {500, 300}, 0.5f);
    walker->action = walker->actionBase() + Enemy::kMove;
    // The parity of walkCount picks the direction: odd walks left with the sprite mirrored, even
    // walks right unmirrored. The timer of 60 outlasts both stretches of ten frames, so the walk
    // is not cut short.
    walker->walkCount = 1;
    walker->timer = 60;
    step(10);
    EXPECT_FLOAT_EQ(walker->sprite->positionX(), 495);
    EXPECT_EQ(walker->sprite->GetTransform(), SPX_TRANS_MIRROR_H);
    walker->walkCount = 2;
    step(10);
    EXPECT_FLOAT_EQ(walker->sprite->positionX(), 500);
    EXPECT_EQ(walker->sprite->GetTransform(), SPX_TRANS_NONE);

    Enemy* kneeler = make(222, 13, {300, 300}, 0.5f);
    // Mirrored beforehand so that a reset of the transform would show. In the second posture the
    // move action leaves both the place and the facing alone.
    kneeler->sprite->SetTransform(SPX_TRANS_MIRROR_H);
    kneeler->action = kneeler->actionBase() + Enemy::kMove;
    kneeler->walkCount = 1;
    kneeler->timer = 60;
    step(10);
    EXPECT_EQ(kneeler->sprite->position(), eng::Vec2(300, 300));
    EXPECT_EQ(kneeler->sprite->GetTransform(), SPX_TRANS_MIRROR_H);
}

TEST_F(EnemyTest, AWalkEndsAfterItsTimerWithTheLevelsPause) {
    // Level 2 pauses for exactly 60 frames after a walk, level 3 for a varying 20 to 50, so the
    // second case can check only the range.
    for (auto [level, fixedPause] : {std::pair{2, true}, {3, false}}) {
        startMission(level);
        Enemy* e = soldiers().front();
        e->action = e->actionBase() + Enemy::kMove;
        e->timer = 1;
        step();
        EXPECT_EQ(e->action, e->actionBase()) << level;
        if (fixedPause) {
            EXPECT_EQ(e->timer, 60);
        } else {
            EXPECT_GE(e->timer, 20);
            EXPECT_LE(e->timer, 50);
        }
    }
}

TEST_F(EnemyTest, WhileTheHelpPagesAreUpNothingRuns) {
    startMission(1);
    runSettings().helpBeforeFirstMission = 1;
    mission().alerted = true;
    // The timers start at varying values, so they are noted per enemy before the frames run. Over
    // 400 frames even the longest starting timer, 20, would have run out if anything were
    // counting.
    std::vector<std::pair<Enemy*, int>> timers;
    for (Enemy* e : enemies())
        timers.emplace_back(e, e->timer);
    step(400);
    for (auto [e, timer] : timers) {
        EXPECT_EQ(e->timer, timer);
        EXPECT_EQ(e->idleFrames, 0);
    }
    EXPECT_FLOAT_EQ(mission().health, 1.0f);
    runSettings().helpBeforeFirstMission = 0;
}

// One hit on the player: the state before it and what must be left after. Equipment -1 means
// nothing is worn, and the two durability values are then not used.
struct ShotCase {
    const char* name;
    int level;
    int equipment;
    float durability;
    int money;
    float health; // after the hit
    float durabilityAfter;
    int moneyAfter;
};

// Deriving from EnemyTest gives the parameterised cases its fireUntilHit(), and the second base
// supplies GetParam().
class EnemyShotTest : public EnemyTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(EnemyShotTest, AHitCostsHealthThroughTheWornEquipment) {
    const ShotCase& c = GetParam();
    startMission(c.level);
    savedProgress().wornEquipment = c.equipment;
    if (c.equipment >= 0)
        savedProgress().equipmentCondition[c.equipment] = c.durability;
    setMoney(c.money);
    Enemy* e = soldiers().front();
    // Set above zero so that the reset to 0 by the hit can be seen. A shot stopped by the shield
    // leaves this count alone.
    e->idleFrames = 100;
    // All the numbers below are for exactly one hit, so nothing after this makes sense if none
    // landed.
    ASSERT_TRUE(fireUntilHit(e));
    EXPECT_EQ(field()->hitFlash->opacity(), 50);
    EXPECT_EQ(e->idleFrames, 0);
    EXPECT_NEAR(mission().health, c.health, 1e-5);
    if (c.equipment >= 0) {
        EXPECT_NEAR(savedProgress().equipmentCondition[c.equipment], c.durabilityAfter, 1e-5);
    }
    EXPECT_EQ(savedProgress().money, c.moneyAfter);
    // A renewal shows what it cost, and only a renewal shows a price.
    std::vector<std::string> prices;
    // The price is a label with tag 10 inside a BattleEffects on the HUD. All such labels are
    // collected, so a price shown without a renewal, or shown twice, fails the comparison as well.
    for (eng::Node* child : hud()->children())
        if (auto* tx = dynamic_cast<BattleEffects*>(child))
            if (auto* text = dynamic_cast<eng::LabelBMFont*>(tx->getChildByTag(10)))
                prices.push_back(text->string());
    const int paid = c.money - c.moneyAfter;
    // For the renewed piece 6000 - 1000 = 5000 was paid, so the one expected text is "-5000". When
    // no money has gone the list must be empty.
    EXPECT_EQ(prices,
              paid > 0 ? std::vector<std::string>{"-" + std::to_string(paid)} : std::vector<std::string>{});
    const auto log = audio().takeEffectLog();
    EXPECT_TRUE(
        std::any_of(log.begin(), log.end(), [](const std::string& s) { return s.starts_with("npcfire"); }));
}

// Damage on level 4 is 0.1, so bare health drops to 0.9 and piece 1 halves the loss to 0.95. Its
// wear of 0.009 takes 1.0 to 0.991, while 0.005 stops at 0 instead of going negative. The price of
// 5000 is covered by 6000 but not by 4999, and a worn-out piece that is not renewed lets the full
// 0.1 through.
INSTANTIATE_TEST_SUITE_P(Cases, EnemyShotTest,
                         ::testing::Values(
                             // The first mission's damage is 0: the screen flashes, health stays.
                             ShotCase{"FirstMission", 0, -1, 0, 0, 1.0f, 0, 0},
                             ShotCase{"NoEquipment", 4, -1, 0, 0, 0.9f, 0, 0},
                             // Piece 1 lets half through and wears 9 per thousand.
                             ShotCase{"Equipment", 4, 1, 1.0f, 0, 0.95f, 0.991f, 0},
                             ShotCase{"EquipmentWearsOut", 4, 1, 0.005f, 0, 0.95f, 0, 0},
                             // Worn out: renewed for its price when affordable, and that hit does nothing.
                             ShotCase{"WornOutRenewed", 4, 1, 0, 6000, 1.0f, 1.0f, 1000},
                             ShotCase{"WornOutUnaffordable", 4, 1, 0, 4999, 0.9f, 0, 4999}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyTest, TheShieldTakesEveryShotAndIdleTimeKeepsGrowing) {
    startMission(4);
    mission().shield = 1;
    Enemy* e = soldiers().front();
    e->idleFrames = 100;
    // No frame runs between the shots, so the impact effects pile up on the shield and can be
    // counted below. They are children of shieldSprite, not of the HUD itself.
    for (int i = 0; i < 200; ++i)
        e->tryFire();
    EXPECT_FLOAT_EQ(mission().health, 1.0f);
    EXPECT_EQ(e->idleFrames, 100);
    EXPECT_EQ(field()->hitFlash->opacity(), 0);
    int impacts = 0;
    for (eng::Node* child : hud()->shieldSprite->children())
        if (auto* effect = dynamic_cast<EffectSprite*>(child)) {
            ++impacts;
            EXPECT_EQ(effect->effectId, 4);
            EXPECT_EQ(effect->zOrder(), -1);
        }
    // Chance decides the exact number, so just a lower bound is checked. It lies above the 40 or
    // so that one hit in five would give.
    EXPECT_GT(impacts, 50);
}

TEST_F(EnemyTest, NoShotWhileTheScreenIsStillRedOrThePlayerIsDown) {
    startMission(4);
    Enemy* e = soldiers().front();
    // While the flash from one hit is still visible no further hit lands, which spaces out the
    // damage from several enemies firing at once.
    field()->hitFlash->setOpacity(50);
    for (int i = 0; i < 200; ++i)
        e->tryFire();
    EXPECT_FLOAT_EQ(mission().health, 1.0f);
    // The flash is cleared first, so in the second half it is the empty health alone that holds
    // back the shots. A hit would show as a new flash.
    field()->hitFlash->setOpacity(0);
    mission().health = 0;
    for (int i = 0; i < 200; ++i)
        e->tryFire();
    EXPECT_EQ(field()->hitFlash->opacity(), 0);
}

TEST_F(EnemyTest, TheHitTestLooksAtTheCurrentFramesBoxesUnderTheCrossHair) {
    startMission(1);
    Enemy* e = make(1, 14, {500, 300}, 1);
    for (int box = 0; box < e->sprite->GetFrameCollideCount(); ++box) {
        // Aiming at the middle of one box must hit that box and no other, which keeps a head shot
        // distinct from a body shot.
        aimAt(boxCentre(e, box));
        for (int other = 0; other < e->sprite->GetFrameCollideCount(); ++other)
            EXPECT_EQ(e->isHit(other), other == box) << box << " " << other;
    }
    EXPECT_FALSE(e->isHit(7)); // a box the frame does not have
}

TEST_F(EnemyTest, AWornRifleWobblesTheAimByUpToFivePoints) {
    startMission(1);
    Enemy* e = make(1, 14, {500, 300}, 1);
    const eng::Rect head = e->sprite->GetFrameCollideFromIndex(0);
    // Returns how many of 400 tries hit the head when its left edge is at `screenX`. The wobble
    // differs from call to call, so a single try would prove nothing.
    auto hitsWithLeftEdgeAt = [&](float screenX, float condition) {
        savedProgress().gunCondition[savedProgress().carriedGun] = condition;
        aimAt({head.midX(), head.midY()});
        // aimAt() has already set the height. Sideways the field is then moved so that field x
        // plus the box's left edge times the scope scale equals screenX, which leaves the distance
        // to the cross-hair at 400 as the one thing that varies.
        field()->setPositionX(screenX - head.origin.x * Battlefield::kScopeScale);
        int hits = 0;
        for (int i = 0; i < 400; ++i)
            hits += e->isHit(0) ? 1 : 0;
        return hits;
    };
    // The head's left edge 3 points right of the cross-hair: only a wobble reaches it.
    EXPECT_EQ(hitsWithLeftEdgeAt(403.5f, 0.4f), 0);
    // The wobble sets in below a condition of 0.4: at 0.4 itself the 3.5 points are never bridged,
    // at 0.39 some of the tries do it.
    EXPECT_GT(hitsWithLeftEdgeAt(403.5f, 0.39f), 0);
    // 7 points off is beyond the wobble.
    EXPECT_EQ(hitsWithLeftEdgeAt(407.5f, 0.39f), 0);
}

TEST_F(EnemyTest, ADeadSoldierCountsItsKillFreesItsSlotAndLeaves) {
    startMission(1);
    Enemy* e = soldiers().front();
    // Copied now because the enemy may no longer exist when its slot is checked at the end.
    const int slot = e->slot;
    // A slot in use holds its own number and a free one holds -1. Unless the death gives it back,
    // the slot would stay taken.
    ASSERT_EQ(field()->slotOwner[static_cast<size_t>(slot)], slot);
    const int live = mission().liveEnemies;
    const int kills = runSettings().endlessKills, today = savedProgress().dailyTasks[5][0],
              lifetime = savedProgress().kills, medals = savedProgress().medalKills;
    e->hitPoints = 0;
    // Running out of hit points first starts the dying action. The figure leaves the list some
    // frames later, so the counters are compared after that wait.
    step();
    EXPECT_EQ(e->action, e->actionBase() + Enemy::kDie);
    ASSERT_TRUE(stepUntil([&] { return gone(e); }, 600));
    EXPECT_EQ(runSettings().endlessKills, kills + 1);
    EXPECT_EQ(savedProgress().dailyTasks[5][0], today + 1);
    EXPECT_EQ(savedProgress().kills, lifetime + 1);
    EXPECT_EQ(savedProgress().medalKills, medals + 1);
    EXPECT_EQ(mission().liveEnemies, live - 1);
    EXPECT_EQ(field()->slotOwner[static_cast<size_t>(slot)], -1);
}

TEST_F(EnemyTest, ASoldiersDeathFreesTheHostageOfItsSlotOnly) {
    startMission(1);
    // Soldier and hostage share slot 9, and that is the whole link between them. The second
    // hostage in slot 10 shows that the others are left alone.
    Enemy* soldier = make(1, 9, {500, 300});
    eng::RefPtr<Enemy> mine(make(4, 9, {500, 299})); // kept to look at once freed
    Enemy* other = make(4, 10, {700, 299});
    // Set by hand to match the two hostages made above. Freeing one takes it to 1 and adds one to
    // today's count in dailyTasks[7].
    mission().hostages = 2;
    const int freedToday = savedProgress().dailyTasks[7][0];
    soldier->hitPoints = 0;
    ASSERT_TRUE(stepUntil([&] { return gone(soldier); }, 600));
    EXPECT_TRUE(gone(mine.get()));
    EXPECT_EQ(mine->parent(), nullptr);
    EXPECT_FALSE(gone(other));
    EXPECT_EQ(savedProgress().dailyTasks[7][0], freedToday + 1);
    EXPECT_EQ(mission().hostages, 1);
}

TEST_F(EnemyTest, AHostagesDeathFreezesTheMissionAndOffersTheRevive) {
    startMission(4);
    Enemy* hostage = make(4, 9, {500, 299});
    mission().hostages = 1;
    const int kills = runSettings().endlessKills;
    hostage->hitPoints = 0;
    // The hostage leaves the list as a dead soldier does, but its death opens the revive offer and
    // adds nothing to the kills.
    ASSERT_TRUE(stepUntil([&] { return gone(hostage); }, 600));
    EXPECT_TRUE(hud()->revivePanel->isVisible());
    // The HUD and the field are paused separately, so both are checked. With one still running,
    // either the clock or the enemies would go on behind the offer.
    EXPECT_TRUE(eng::Director::instance().scheduler().isTargetPaused(hud()));
    EXPECT_TRUE(eng::Director::instance().scheduler().isTargetPaused(field()));
    EXPECT_EQ(runSettings().endlessKills, kills);
    // A shot hostage is not subtracted: no other hostage comes in this mission.
    EXPECT_EQ(mission().hostages, 1);
}

} // namespace
