// One player action, one commit: every action that saves is run in a child process that the
// store's commit hook kills right after the action's k-th commit, for every k. The file must then
// hold exactly the state from before the action or the state after it, never a mixture.
#include "GameFixture.h"

#include "engine/core/Director.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "game/battle/Battlefield.h"
#include "game/battle/Enemy.h"
#include "game/battle/Hud.h"
#include "game/battle/MissionLayers.h"
#include "game/battle/SuccessScreen.h"
#include "game/frontend/EquipmentShop.h"
#include "game/frontend/GearCheck.h"
#include "game/frontend/MissionHub.h"
#include "game/frontend/WeaponShop.h"
#include "game/rewards/DailyTaskPanel.h"
#include "game/rewards/LoginStreakPopup.h"
#include "game/rewards/PrizeWheel.h"
#include "game/rewards/SlotMachine.h"
#include "game/shell/Dialog.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/GameIds.h"
#include "game/shell/MissionScene.h"
#include "game/shell/Money.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using State = std::map<std::string, eng::KeyValueStore::Value>;

// Names the entries of state that other lacks or holds differently, for a failure message. Keys
// found only in other are not listed, so an empty text does not prove the two equal.
std::string describe(const State& state, const State& other) {
    std::string text;
    for (const auto& [key, value] : state) {
        auto it = other.find(key);
        if (it != other.end() && it->second == value)
            continue;
        text += " " + key + "=";
        text += std::holds_alternative<int64_t>(value) ? std::to_string(std::get<int64_t>(value))
                                                       : std::to_string(std::get<double>(value));
    }
    return text;
}

// Runs an action in forked children and compares the store's file afterwards. check() prepares the
// game once, lets a first child finish to learn the commit count and the state after, then sends
// further children from the same file bytes, each killed at a later commit. The parent's memory
// stays as setUp left it, because a child works on its own copy.
class SaveScopeTest : public GameFixture {
protected:
    struct Action {
        const char* name;
        std::function<void()> setUp; // brings the game to the screen and the stock the action needs
        std::function<void()> act;   // what the player does
        // With 0 no frame follows, so the commit has to happen inside act itself.
        int framesAfter = 1;         // the frames the action takes to play out
    };

    // A new process on a new store, with the front end's screens taken away.
    void startAfresh() {
        relaunchOnNewStore();
        // The screens are collected into a vector first, since removeFromParent() changes the
        // child list being walked.
        for (eng::Layer* layer : frontEndScreens())
            layer->removeFromParent(true);
        step();
    }
    void relaunchOnNewStore() {
        // The connection must be gone before its file is deleted; otherwise it would go on using
        // the deleted file.
        eng::KeyValueStore::instance().close();
        fs::remove(storePath());
        relaunch();
    }
    static FrontEndScene* frontEndScene() { return frontEndHost(); }
    static std::vector<eng::Layer*> frontEndScreens() {
        std::vector<eng::Layer*> layers;
        for (eng::Node* child : frontEndScene()->children())
            if (auto* layer = dynamic_cast<eng::Layer*>(child))
                layers.push_back(layer);
        return layers;
    }
    template <class T> T* show(T* screen, int z = 0) {
        frontEndScene()->addChild(screen, z);
        step();
        return screen;
    }
    static void setMoney(int amount) {
        // A balance written by hand needs the seal, or the next money operation would put the
        // former one back.
        savedProgress().money = amount;
        sealMoneyBalance(savedProgress());
    }
    void startMission(int level) {
        runSettings().level = level;
        savedProgress().levelStars[level] = 1;
        eng::Director::instance().replaceScene(MissionScene::create(savedProgress(), runSettings()));
        step();
    }
    // The dialog `id`, opened on `host` and popped in.
    void openDialog(eng::Node* host, int id) {
        showDialog(host, savedProgress(), runSettings(), "?", id);
        step(30);
    }
    // The open dialog on the scene on show (the front-end slot outlives its host in a mission).
    static Dialog* dialog() {
        if (eng::Node* host = eng::Director::instance().runningScene())
            for (eng::Node* child : host->children())
                if (auto* found = dynamic_cast<Dialog*>(child))
                    return found;
        return nullptr;
    }
    MissionHub* hub() const { return findOne<MissionHub>(); }
    void showHub() { show(MissionHub::create(savedProgress(), runSettings())); }

    State fileState() const {
        // A separate store object on the same path sees what was committed, not what the game
        // still holds in memory.
        eng::KeyValueStore reader;
        EXPECT_TRUE(reader.open(storePath()));
        State state = reader.entries();
        reader.close();
        return state;
    }
    // Complete only while the store is closed, as commits may otherwise still sit in a side file.
    std::vector<char> fileBytes() const {
        std::ifstream in(storePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void putBack(const std::vector<char>& bytes) const {
        // A killed child can leave these behind, and SQLite could apply them to the restored bytes
        // on the next open.
        for (const char* side : {"-journal", "-wal", "-shm"})
            fs::remove(storePath().string() + side);
        std::ofstream out(storePath(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // Runs the action in a child that ends itself right after its k-th commit (never, for k = 0)
    // and otherwise reports how many commits the action made. Returns that count, or -1 when
    // the child was killed as planned.
    int runInChild(const Action& action, int k) {
        // The pipe brings the commit count back, since the child's variables are lost to the
        // parent. Results below -1 mean that the run itself failed: -2 for no pipe or a normal
        // exit without a count, -3 for a child that ended in an unplanned way.
        int fds[2];
        if (pipe(fds) != 0)
            return -2;
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            // A connection is not taken across a fork: the child opens the file afresh.
            eng::KeyValueStore& store = eng::KeyValueStore::instance();
            if (!store.open(storePath()))
                _exit(3);
            int commits = 0;
            // Counting starts at 1 with the first commit, so k = 0 never matches and the child
            // runs to its end. SIGKILL cannot be caught, so no destructor or later flush gets to
            // finish the work.
            store.setCommitHook([&commits, k] {
                if (++commits == k)
                    raise(SIGKILL);
            });
            // The screens and progress that setUp built came along in the forked memory; the file
            // connection is new.
            action.act();
            step(action.framesAfter);
            if (write(fds[1], &commits, sizeof commits) != sizeof commits)
                _exit(4);
            // _exit() skips destructors and exit handlers, which belong to the parent's test run.
            _exit(0);
        }
        // The parent must give up its own write end first: with it open, read() would wait forever
        // on a child killed before it wrote.
        close(fds[1]);
        int commits = -2;
        if (read(fds[0], &commits, sizeof commits) != sizeof commits)
            commits = -2;
        close(fds[0]);
        int status = 0;
        // Waits for the child to end, so that it has let go of the file before the caller reads or
        // replaces it.
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            return -1;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? commits : -3;
    }

    void check(const Action& action) {
        SCOPED_TRACE(action.name);
        startAfresh();
        action.setUp();
        // Commits what setUp changed, so the state before includes it and the action's commits
        // carry the action's own changes.
        saveData(savedProgress());
        const State before = fileState();
        // The children open the file afresh; a connection, and the log's shared memory with it,
        // is not taken across a fork. Closed, the store is its one file again.
        eng::KeyValueStore::instance().close();
        const std::vector<char> bytes = fileBytes();

        // This child is not killed: it yields the commit count and leaves the state after the
        // action in the file.
        const int commits = runInChild(action, 0);
        const State after = fileState();
        // These guards keep the comparison meaningful: with no commit the loop would be empty, and
        // with equal states a kill could not be told from success.
        ASSERT_GE(commits, 1) << "the action saved nothing";
        ASSERT_NE(after, before) << "the action changed nothing in the store";
        EXPECT_EQ(commits, 1) << "one action, one commit";
        // More than one commit is already reported above, but the loop still tries each stopping
        // point and shows which one leaves a mixture.
        for (int k = 1; k <= commits; ++k) {
            SCOPED_TRACE("killed after commit " + std::to_string(k) + " of " + std::to_string(commits));
            // The previous child changed the file, so the starting bytes go back before each run.
            putBack(bytes);
            ASSERT_EQ(runInChild(action, k), -1);
            const State found = fileState();
            EXPECT_TRUE(found == before || found == after)
                << "against the state before:" << describe(found, before)
                << "\nagainst the state after:" << describe(found, after);
        }
    }
};

TEST_F(SaveScopeTest, EveryActionKilledAfterAnyOfItsCommitsLeavesTheStateBeforeOrAfterIt) {
    launch();
    // At 60 frames a second, 130 frames are about 2.17 s and 200 are about 3.33 s, so a save made
    // when the reels or the wheel stop still falls within the child's run.
    constexpr int kReelFrames = 130;  // the slot machine's 2 s and a little
    constexpr int kWheelFrames = 200; // the lottery's 3 s and a little
    // The callbacks capture by reference and run inside the loop at the bottom, while the fixture
    // and this list are still alive. Screens are created or looked up at that time, not while the
    // list is built.
    const std::vector<Action> actions = {
        {"hub: weapon repair",
         [&] {
             setMoney(50000);
             // A weapon whose repair costs something, so the payment is one of the writes.
             savedProgress().gunOwnership[0] = 1;
             // Weapon 0 goes to 1 and weapon 4 to 2, matching carriedGun, so the ownership marks
             // and the index agree.
             savedProgress().gunOwnership[4] = 2;
             savedProgress().carriedGun = 4;
             savedProgress().gunCondition[4] = 0.5f;
             showHub();
         },
         [&] { hub()->onRepairGun(nullptr); }},
        {"hub: equipment repair",
         [&] {
             setMoney(50000);
             savedProgress().equipmentOwnership[1] = 2;
             savedProgress().wornEquipment = 1;
             savedProgress().equipmentCondition[1] = 0.25f;
             showHub();
         },
         [&] { hub()->onRepairEquip(nullptr); }},
        {"hub: med kit",
         [&] {
             setMoney(5000);
             showHub();
         },
         [&] { hub()->onMedKit(nullptr); }},
        {"hub: bullets",
         [&] {
             setMoney(5000);
             showHub();
         },
         [&] { hub()->onBuyBullets(nullptr); }},
        {"hub: equipment taken off",
         [&] {
             savedProgress().equipmentOwnership[2] = 2;
             savedProgress().wornEquipment = 2;
             showHub();
         },
         [&] { hub()->onTakeOffEquip(nullptr); }},
        {"hub: first-visit help dismissed",
         [&] {
             savedProgress().missionsEntered = 1;
             showHub();
         },
         [&] { hub()->onFirstHelp(nullptr); }},
        {"weapon shop: weapon bought",
         [&] {
             // The dialog is opened directly by its id, with money in hand, so the confirmation is
             // the one step left to the child.
             setMoney(200000);
             runSettings().shopOpener = 0;
             show(WeaponShop::create(savedProgress(), runSettings()));
             openDialog(frontEndScene(), 3);
         },
         [&] { dialog()->onConfirm(); }},
        {"weapon shop: weapon carried",
         [&] {
             // An ownership of 1 lets the press switch to weapon 3, with no purchase dialog in
             // between.
             savedProgress().gunOwnership[3] = 1;
             show(WeaponShop::create(savedProgress(), runSettings()));
         },
         [&] { findOne<WeaponShop>()->onGun(findOne<WeaponShop>()->gunButtons[3]); }},
        {"equipment shop: piece bought",
         [&] {
             setMoney(20000);
             runSettings().shopOpener = 0;
             show(EquipmentShop::create(savedProgress(), runSettings()));
             openDialog(frontEndScene(), DialogId::kBuyEquipFirst + 2);
         },
         [&] { dialog()->onConfirm(); }},
        {"equipment shop: piece worn",
         [&] {
             savedProgress().equipmentOwnership[2] = 1;
             show(EquipmentShop::create(savedProgress(), runSettings()));
         },
         [&] { findOne<EquipmentShop>()->onPiece(findOne<EquipmentShop>()->equipButtons[2]); }},
        {"gear check: weapon bought",
         [&] {
             setMoney(500000);
             show(GearCheck::create(savedProgress(), runSettings()), 1);
             openDialog(frontEndScene(), 9);
         },
         [&] { dialog()->onConfirm(); }},
        {"gear check: piece bought",
         [&] {
             setMoney(20000);
             show(GearCheck::create(savedProgress(), runSettings()), 1);
             openDialog(frontEndScene(), DialogId::kBuyEquipFirst + 3);
         },
         [&] { dialog()->onConfirm(); }},
        {"login reward", [&] { show(LoginStreakPopup::create(savedProgress(), runSettings()), 100); },
         [&] { findOne<LoginStreakPopup>()->onCollect(nullptr); }},
        {"daily task claimed",
         [&] {
             savedProgress().dailyTasks[3][0] = 5;
             savedProgress().dailyTasks[3][1] = 1;
             show(DailyTaskPanel::create(savedProgress(), runSettings()), 1);
         },
         [&] { findOne<DailyTaskPanel>()->onTask(findOne<DailyTaskPanel>()->taskButtons[3]); }},
        {"lottery: free spin",
         [&] {
             savedProgress().lotteryDraws = 1;
             show(PrizeWheel::create(savedProgress(), runSettings()));
         },
         [&] { findOne<PrizeWheel>()->trySpin(); }, kWheelFrames},
        {"lottery: paid spin",
         [&] {
             // No free draw is left, so the spin has to be paid from the 10000.
             savedProgress().lotteryDraws = 0;
             setMoney(10000);
             show(PrizeWheel::create(savedProgress(), runSettings()));
         },
         [&] { findOne<PrizeWheel>()->trySpin(); }, kWheelFrames},
        {"slot machine",
         [&] {
             setMoney(20000);
             show(SlotMachine::create(savedProgress(), runSettings()));
         },
         [&] { findOne<SlotMachine>()->startPlay(2); }, kReelFrames},
        {"mission: revive",
         [&] {
             setMoney(5000);
             startMission(1);
             // The offer is made in the parent; the child just accepts it.
             runningBattlefield()->hud()->offerRevive();
         },
         [&] { runningBattlefield()->hud()->onBuyRevive(); }, 0},
        {"mission: weapon repair dialog",
         [&] {
             setMoney(50000);
             savedProgress().gunCondition[0] = 0.0f;
             startMission(1);
             openDialog(dynamic_cast<MissionScene*>(eng::Director::instance().runningScene()),
                        DialogId::kRepairGun);
         },
         [&] { dialog()->onConfirm(); }, 0},
        {"mission: bullets",
         [&] {
             setMoney(5000);
             startMission(1);
         },
         [&] { runningBattlefield()->hud()->onBuyBullets(); }, 0},
        {"mission: weapon 9 offer",
         [&] {
             setMoney(400000);
             startMission(1);
             openDialog(dynamic_cast<MissionScene*>(eng::Director::instance().runningScene()),
                        DialogId::kMissionGunOffer);
         },
         [&] { dialog()->onConfirm(); }, 0},
        {"mission: worn-out equipment renewed when hit",
         [&] {
             setMoney(6000);
             savedProgress().equipmentOwnership[1] = 2;
             savedProgress().wornEquipment = 1;
             savedProgress().equipmentCondition[1] = 0.0f;
             startMission(4);
         },
         [&] {
             // A shot may miss, so the enemies fire until the hit flash shows, for at most 1000
             // rounds. The inner test stops the rest of the round after the first hit, since a
             // further one could save again. Hostages are passed over.
             Battlefield* field = runningBattlefield();
             for (int i = 0; i < 1000 && field->hitFlash->opacity() == 0; ++i)
                 for (const auto& enemy : field->enemyList())
                     if (!enemy->isHostage() && field->hitFlash->opacity() == 0)
                         enemy->tryFire();
         },
         0},
        {"mission: won", [&] { startMission(1); },
         [&] {
             // If create() returns null no screen is added, and a run without a commit fails in
             // check().
             if (SuccessScreen* result = SuccessScreen::create(runningBattlefield()->hud()->mission().clock,
                                                               savedProgress(), runSettings()))
                 dynamic_cast<MissionScene*>(eng::Director::instance().runningScene())->addChild(result, 20);
         },
         0},
    };
    // An ASSERT inside check() leaves just that call, so one failing action does not keep the
    // others from running.
    for (const Action& action : actions)
        check(action);
}

} // namespace
