// The battlefield: the opening soldiers, spawning and depth order, the win and its delay, the
// scope's opening and closing, tilt and the view's clamp.
#include "BattleFixture.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"

#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "game/battle/BreathButton.h"
#include "game/battle/FireButton.h"
#include "game/battle/SlideControl.h"
#include "game/battle/SpawnPointTable.h"
#include "game/battle/SuccessScreen.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/GameTables.h"

namespace {

class BattlefieldTest : public BattleFixture {
protected:
    static int count(const std::vector<Enemy*>& list) { return static_cast<int>(list.size()); }
    // Looks at direct children only and returns the first of type T, or null. The dynamic_cast
    // also matches classes derived from T.
    template <class T> static T* childOf(eng::Node* parent) {
        for (eng::Node* child : parent->children())
            if (auto* t = dynamic_cast<T*>(child))
                return t;
        return nullptr;
    }
};

TEST_F(BattlefieldTest, TheFirstPlayOfTheFirstMissionShowsTwoFixedSoldiers) {
    // Level 0 at star row 0 is the one opening with fixed places, standing points 2 and 12 of its
    // map.
    startMission(0, 0);
    const int map = g_LevelTable[0][LEVEL_MAP];
    const auto list = enemies();
    ASSERT_EQ(count(list), 2);
    for (int i = 0; i < 2; ++i) {
        const SpawnPoint& p = g_spawnPoints[map][i == 0 ? 2 : 12];
        // The table counts y downwards from the top of a picture 600 points high, while the scene
        // counts upwards, hence 600 - y.
        EXPECT_EQ(list[static_cast<size_t>(i)]->sprite->position(), eng::Vec2(p.x, 600 - p.y));
        EXPECT_FLOAT_EQ(list[static_cast<size_t>(i)]->scale, p.scalePercent / 100);
        EXPECT_EQ(list[static_cast<size_t>(i)]->slot, i);
        EXPECT_EQ(list[static_cast<size_t>(i)]->zOrder(), 0);
    }
    // The fixed soldiers carry slot numbers 0 and 1 but claim no slot: -1 marks a free one.
    for (int owner : field()->slotOwner)
        EXPECT_EQ(owner, -1);
    EXPECT_EQ(mission().enemiesToSpawn, 0);
    EXPECT_EQ(mission().liveEnemies, 2);
}

TEST_F(BattlefieldTest, OtherMissionsOpenWithThreeSoldiersSortedInDepth) {
    for (int level : {1, 4, 9, 15}) {
        startMission(level, 0);
        EXPECT_EQ(count(soldiers()), 3) << level;
        EXPECT_EQ(mission().liveEnemies, 3);
        // The first number of the level's row for star row 0 is the total of soldiers, and the
        // three already standing are taken off it.
        EXPECT_EQ(mission().enemiesToSpawn, g_LevelNpcTable[level][0][0] - 3);
        const auto list = enemies();
        for (size_t i = 0; i < list.size(); ++i) {
            const int y = static_cast<int>(list[i]->sprite->positionY());
            // A figure lower on the picture is nearer and drawn later: y = 150 gives depth 330,
            // over y = 200 with 280. The list itself runs from the lowest y up.
            EXPECT_EQ(list[i]->zOrder(), 480 - y);
            if (i > 0) {
                EXPECT_LE(static_cast<int>(list[i - 1]->sprite->positionY()), y);
            }
            // A hostage shares its soldier's slot, so only the soldier is checked as the owner.
            if (!list[i]->isHostage()) {
                EXPECT_EQ(field()->slotOwner[static_cast<size_t>(list[i]->slot)], list[i]->slot);
            }
        }
    }
}

TEST_F(BattlefieldTest, AHostageStandsOnePointBelowItsSoldierAndDrawsOverIt) {
    // Hostages come at a fifth of the standing points: try seeds until one shows.
    Enemy* hostage = nullptr;
    // Each attempt replaces the scene and its figures. The loop stops at the first mission with a
    // hostage, so the pointer found belongs to the mission still running.
    for (int attempt = 0; attempt < 40 && !hostage; ++attempt) {
        startMission(4, 0);
        for (Enemy* e : enemies())
            if (e->isHostage())
                hostage = e;
    }
    ASSERT_NE(hostage, nullptr);
    EXPECT_EQ(mission().hostages, 1);
    Enemy* soldier = nullptr;
    for (Enemy* e : soldiers())
        if (e->slot == hostage->slot)
            soldier = e;
    ASSERT_NE(soldier, nullptr);
    // The one point lower is what puts the hostage in front: depth is 480 - y, so y - 1 gives one
    // more.
    EXPECT_FLOAT_EQ(hostage->sprite->positionY(), soldier->sprite->positionY() - 1);
    EXPECT_FLOAT_EQ(hostage->sprite->positionX(), soldier->sprite->positionX());
    EXPECT_EQ(hostage->zOrder(), soldier->zOrder() + 1);
    EXPECT_LT(g_spawnPoints[Battlefield::mapIndex(runSettings().level)][soldier->slot].kind, 100);
}

TEST_F(BattlefieldTest, TheFirstMissionNeverHasAHostage) {
    startMission(0, 3);
    mission().alerted = true;
    // Six spawn periods bring the figures from three up to the limit of eight, so later arrivals
    // are covered as well as the opening ones.
    step(181 * 6);
    EXPECT_EQ(mission().hostages, 0);
    for (Enemy* e : enemies())
        EXPECT_FALSE(e->isHostage());
}

TEST_F(BattlefieldTest, OnceAlertedASoldierComesEvery181FramesWhileFewerThanEightLive) {
    startMission(0, 3); // 15 soldiers, and no damage on this level
    // 1000 frames would hold five spawn periods, so three soldiers still standing alone shows that
    // the rhythm waits for the alert.
    step(1000);
    EXPECT_EQ(count(soldiers()), 3); // nothing more before the first shot
    mission().alerted = true;
    std::vector<int> spawnFrames;
    int live = mission().liveEnemies;
    // Seven periods are run but only five bring a soldier: 3 + 5 = 8 reaches the limit at frame 5
    // * 181 = 905, and the last two periods must stay empty.
    for (int frame = 1; frame <= 181 * 7; ++frame) {
        step();
        if (mission().liveEnemies != live) {
            spawnFrames.push_back(frame);
            live = mission().liveEnemies;
        }
    }
    EXPECT_EQ(spawnFrames, (std::vector<int>{181, 362, 543, 724, 905}));
    EXPECT_EQ(mission().liveEnemies, 8);
    EXPECT_EQ(mission().enemiesToSpawn, 15 - 8);
}

TEST_F(BattlefieldTest, WithEverySlotTakenTheSpawnWaits) {
    startMission(1, 3);
    // A slot counts as taken when it holds an owner other than -1.
    for (int slot = 0; slot < kSpawnSlots; ++slot)
        field()->slotOwner[static_cast<size_t>(slot)] = slot;
    const int before = count(enemies()), toSpawn = mission().enemiesToSpawn;
    field()->spawnNext();
    EXPECT_EQ(count(enemies()), before);
    // The soldier that found no place must stay in the count still to come, or the mission would
    // end one short.
    EXPECT_EQ(mission().enemiesToSpawn, toSpawn);
}

TEST_F(BattlefieldTest, AFigureThatCannotBeMadeLeavesItsSlotFree) {
    startMission(1, 3);
    const auto owners = field()->slotOwner;
    const int before = count(enemies()), toSpawn = mission().enemiesToSpawn;
    const auto paths = eng::FileUtils::instance().searchPaths();
    // With no folder to search, the figure's files cannot be found and making it fails.
    eng::FileUtils::instance().setSearchPaths({"/nonexistent"});
    field()->spawnNext();
    // The search paths belong to a shared instance, so they are put back before the checks; later
    // tests need them to load anything.
    eng::FileUtils::instance().setSearchPaths(paths);
    EXPECT_EQ(count(enemies()), before);
    EXPECT_EQ(mission().enemiesToSpawn, toSpawn);
    EXPECT_EQ(field()->slotOwner, owners);
}

// Kills every soldier left, and returns the number of frames after the one on which the last
// death animation ends until the success screen shows, with the shared counter at 0 then.
class WinTest : public BattlefieldTest {
protected:
    int framesFromLastDeathToSuccess(bool alerted) {
        startMission(1, 0);
        // A win needs nobody left to spawn as well as nobody alive, so the rest of the mission's
        // soldiers are struck off first.
        mission().enemiesToSpawn = 0;
        mission().alerted = alerted;
        for (Enemy* e : soldiers())
            e->hitPoints = 0;
        // Hit points of 0 do not end a soldier at once: the live count drops only as the death
        // animations finish.
        EXPECT_TRUE(stepUntil([] { return mission().liveEnemies == 0; }, 600));
        field()->spawnTimer = 0; // as it stands once the death frame has counted
        // The screen is looked for before each step, so a result of 0 would mean it was already
        // there. After 100 frames without it the result is -1.
        for (int frames = 0; frames <= 100; ++frames) {
            if (findOne<SuccessScreen>())
                return frames;
            step();
        }
        return -1;
    }
};

TEST_F(WinTest, TheSuccessScreenComesWhenTheCounterPassesSixty) {
    // The counter is shared with the spawn rhythm: alerted, it grows by two a frame.
    EXPECT_EQ(framesFromLastDeathToSuccess(true), 31);
    // Without the alert the counter grows by one a frame and is past 60 at 61. Alerted, 30 frames
    // make exactly 60, which is not yet past it, and the 31st makes 62.
    EXPECT_EQ(framesFromLastDeathToSuccess(false), 61);
}

// The success screen's numbers are in a font the mission does not draw: its picture is asked
// for as the last soldier falls, so the screen's first frame neither decodes nor uploads it.
TEST_F(WinTest, TheSuccessScreensFontIsAskedForAsTheLastSoldierFalls) {
    startMission(1, 0);
    mission().enemiesToSpawn = 0;
    const auto asked = [] {
        return eng::TextureCache::instance().textureForName("futura-48.png") != nullptr;
    };
    step(30);
    EXPECT_FALSE(asked()); // not while soldiers stand
    for (Enemy* e : soldiers())
        e->hitPoints = 0;
    bool askedBefore = false;
    for (int frame = 0; frame < 800 && !findOne<SuccessScreen>(); ++frame) {
        // Sampled before every step, so after the loop it holds the state from just before the
        // frame that brought the screen up.
        askedBefore = asked();
        step();
    }
    ASSERT_NE(findOne<SuccessScreen>(), nullptr);
    EXPECT_TRUE(askedBefore);
}

TEST_F(WinTest, WinningClosesTheScopeAndFreezesTheMission) {
    startMission(1, 0);
    aimAt({500, 300});
    mission().enemiesToSpawn = 0;
    for (Enemy* e : soldiers())
        e->hitPoints = 0;
    ASSERT_TRUE(stepUntil([this] { return findOne<SuccessScreen>() != nullptr; }, 800));
    SuccessScreen* result = findOne<SuccessScreen>();
    // The screen hangs on the host and not on the battlefield, so it does not take on the
    // battlefield's scale.
    EXPECT_EQ(result->parent(), host());
    EXPECT_EQ(result->zOrder(), 20);
    EXPECT_FALSE(scope()->isVisible());
    EXPECT_FLOAT_EQ(field()->scale(), 0.8f);
    auto& scheduler = eng::Director::instance().scheduler();
    // A paused target gets no more updates, so the win cannot be counted a second time. The 200
    // frames below are well over the 61 a second screen would need.
    EXPECT_TRUE(scheduler.isTargetPaused(field()));
    EXPECT_TRUE(scheduler.isTargetPaused(hud()));
    step(200);
    EXPECT_EQ(find<SuccessScreen>().size(), 1u);
}

TEST_F(BattlefieldTest, TheEndlessMissionNeverWinsHere) {
    startMission(kEndlessLevel, 0);
    // The other tests reach a win by setting this count to 0. Here it starts at 900000, less the
    // three who open the mission.
    EXPECT_EQ(mission().enemiesToSpawn, 900000 - 3);
}

TEST_F(BattlefieldTest, ATouchOpensTheScopeCentredOnTheTouchedPoint) {
    for (int mode : {0, 1}) {
        startMission(1, 0, mode);
        // Emptied so that the sound found below can only come from the tap.
        audio().takeEffectLog();
        tap({300, 250});
        EXPECT_TRUE(scope()->isVisible());
        EXPECT_TRUE(played(audio().takeEffectLog(), "jujing_0.mp3"));
        step(12);
        EXPECT_FLOAT_EQ(field()->scale(), 3.4f);
        // (300, 250) is the battlefield point (375, 312): it lands on the screen centre.
        EXPECT_NEAR(field()->positionX(), 400 - 375 * 3.4f, 1e-3);
        // The touch is divided by the closed scale of 0.8: 250 / 0.8 = 312.5, cut to 312, which
        // puts the view at 240 - 312 * 3.4 = -820.8.
        EXPECT_NEAR(field()->positionY(), 240 - 312 * 3.4f, 1e-3);
        EXPECT_NE(childOf<FireButton>(scope()), nullptr);
        // Tilt aiming (mode 0) gets the breath button and slide aiming (mode 1) the slide control;
        // the fire button is there in both.
        EXPECT_EQ(childOf<BreathButton>(scope()) != nullptr, mode == 0);
        EXPECT_EQ(childOf<SlideControl>(scope()) != nullptr, mode == 1);
        // The slide hint is the effect with id 16. It is searched for by id because other effects
        // may be on show.
        const auto slideHintShows = [&] {
            bool shows = false;
            for (EffectSprite* e : find<EffectSprite>())
                shows = shows || e->effectId == 16;
            return shows;
        };
        EXPECT_EQ(slideHintShows(), mode == 1);

        // A touch away from the controls closes it again, and the hint goes with the controls
        // though its 2.5 s are not over.
        tap({400, 300});
        EXPECT_FALSE(scope()->isVisible());
        EXPECT_FALSE(slideHintShows());
        EXPECT_FLOAT_EQ(field()->scale(), 0.8f);
        EXPECT_EQ(field()->position(), eng::Vec2(0, 0));
        EXPECT_EQ(childOf<ScopeControl>(scope()), nullptr);
    }
}

TEST_F(BattlefieldTest, NothingHappensDuringTheZoomWithTheShieldUpOrWithBreathHeld) {
    startMission(1, 0, 0);
    // The same call opens a closed scope and closes an open one, so each refused call shows as a
    // scope that did not change.
    field()->raiseScope({300, 250});
    step(3);
    field()->raiseScope({400, 300}); // still zooming: stays open
    step(12);
    EXPECT_TRUE(scope()->isVisible());
    EXPECT_FLOAT_EQ(field()->scale(), 3.4f);
    // While the breath is held the scope cannot be closed; the same call works again as soon as it
    // is released.
    scope()->holdBreath();
    field()->raiseScope({400, 300});
    EXPECT_TRUE(scope()->isVisible());
    scope()->releaseBreath();
    field()->raiseScope({400, 300});
    EXPECT_FALSE(scope()->isVisible());
    // A raised shield blocks the opening, with the scope closed beforehand so that a wrongly
    // accepted call would show.
    mission().shield = 1;
    field()->raiseScope({300, 250});
    EXPECT_FALSE(scope()->isVisible());
}

TEST_F(BattlefieldTest, TheZoomedViewStaysOnThePicture) {
    startMission(1, 0, 1);
    aimAt({500, 300});
    struct Case {
        eng::Vec2 set, kept;
    };
    // The picture is 1000 x 600 points, 3400 x 2040 when zoomed. Upright it has to fill the
    // screen: 480 - 2040 = -1560 to 0. Sideways it may leave 120 points bare at either end: 800 -
    // 3400 - 120 = -2720 to 120.
    for (const Case& c : {Case{{200, 50}, {120, 0}}, Case{{-3000, -2000}, {-2720, -1560}},
                          Case{{-1000, -700}, {-1000, -700}}, Case{{120, -1560}, {120, -1560}}}) {
        field()->setPosition(c.set);
        // The limit is checked after a frame has run, so a position set from outside is corrected
        // by the update at the latest.
        step();
        EXPECT_EQ(field()->position(), c.kept);
    }
}

TEST_F(BattlefieldTest, TiltReportsGiveAClampedAimingVelocity) {
    startMission(1, 0, 0);
    savedProgress().carriedGun = 0; // sensitivity 70: factor 48
    tilt(0.1f, 0.3f);               // closed: 0.3 is level
    EXPECT_FLOAT_EQ(field()->tiltBaseY, 0.3f);
    EXPECT_NEAR(field()->tiltX, 4.8f, 1e-4);
    EXPECT_NEAR(field()->tiltY, 0.0f, 1e-4);
    tilt(0.2f, 0.5f);
    // Two hundredths of the old velocity are kept and the new tilt is added: 4.8 * 0.02 + 0.2 * 48
    // = 9.696.
    EXPECT_NEAR(field()->tiltX, 4.8 * 0.02 + 9.6, 1e-4);
    EXPECT_NEAR(field()->tiltY, 0, 1e-4); // re-levelled again
    tilt(5, -5);
    // 5 * 48 would be 240, so the limit of 100 applies. The vertical part stays 0 because with the
    // scope closed each report becomes the new level.
    EXPECT_FLOAT_EQ(field()->tiltX, 100);
    EXPECT_FLOAT_EQ(field()->tiltY, 0);
    // Weapons 8 and 9 are steadier: factor 28.
    savedProgress().carriedGun = 9;
    // Cleared so that nothing of the earlier velocity is carried over and 0.5 * 28 = 14 stands
    // alone.
    field()->tiltX = 0;
    tilt(0.5f, 0);
    EXPECT_NEAR(field()->tiltX, 14, 1e-4);
}

TEST_F(BattlefieldTest, OpenInTiltAimingTheViewMovesAgainstTheTiltSlowerWithBreathHeld) {
    startMission(1, 0, 0);
    // This puts the view at (-1300, -780), far from the edges, so the clamp cannot alter the small
    // moves measured below.
    aimAt({500, 300});
    tilt(0, 0); // level at 0
    field()->tiltX = 0;
    const eng::Vec2 start = field()->position();
    tilt(0.1f, 0.05f); // opens: tiltBaseY stays 0 -> (4.8, 2.4)
    step();
    EXPECT_NEAR(field()->positionX(), start.x - 4.8f, 1e-3);
    EXPECT_NEAR(field()->positionY(), start.y - 2.4f, 1e-3);
    // No new tilt is reported from here: the velocity is kept between frames, and held breath lets
    // through a third of it, 4.8 / 3 = 1.6 and 2.4 / 3 = 0.8.
    scope()->holdBreath();
    const eng::Vec2 held = field()->position();
    step();
    EXPECT_NEAR(field()->positionX(), held.x - 1.6f, 1e-3);
    EXPECT_NEAR(field()->positionY(), held.y - 0.8f, 1e-3);
}

TEST_F(BattlefieldTest, InSlideAimingTiltMovesNothing) {
    startMission(1, 0, 1);
    aimAt({500, 300});
    const eng::Vec2 start = field()->position();
    tilt(0.5f, 0.5f);
    // Compared exactly and over ten frames, so even a slow drift would show.
    step(10);
    EXPECT_EQ(field()->position(), start);
}

TEST_F(BattlefieldTest, TiltIsIgnoredDuringTheFirstMissionsDemonstration) {
    startMission(0, 0, 0);
    tilt(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(field()->tiltX, 0);
    // Not even the level is taken over during the demonstration, unlike a report with the scope
    // closed in other missions.
    EXPECT_FLOAT_EQ(field()->tiltBaseY, 0);
}

TEST_F(BattlefieldTest, TheRadioSpeaksFourTimesFiftySecondsApart) {
    startMission(0, 1); // a 300 s clock
    std::vector<int> voiceSeconds;
    // The loop runs past 250 s on purpose: a fifth message would fall there and must not come.
    for (int second = 1; second <= 260; ++second) {
        step(60);
        // Taking the log each second empties it, so a message is counted once, in the second it
        // began.
        for (const std::string& s : audio().takeEffectLog())
            if (s.starts_with("say_"))
                voiceSeconds.push_back(second);
    }
    EXPECT_EQ(voiceSeconds, (std::vector<int>{50, 100, 150, 200}));
}

TEST_F(BattlefieldTest, HitsFlashTheScreenRedAndTheFlashDrainsAFramePoint) {
    startMission(1, 0);
    field()->hitFlash->setOpacity(200);
    step();
    // Whatever is above 150 is cut down at once: 200 becomes 149 in one frame. From there it loses
    // one a frame, so 149 more reach 0.
    EXPECT_EQ(field()->hitFlash->opacity(), 149);
    step(149);
    EXPECT_EQ(field()->hitFlash->opacity(), 0);
    // One frame past the end, the opacity has to rest at 0 and not go on counting down.
    step();
    EXPECT_EQ(field()->hitFlash->opacity(), 0);
}

} // namespace
