/*
 * Runs the game frame by frame and checks what the player is told when progress cannot be kept.
 * Trouble is caused from outside, by holding the store, spoiling its file or reporting a failed
 * browser copy, and the tests then step until a dialog appears on the running scene. A failed save
 * or copy gives a passing notice on whatever host is on show, while a store moved aside or a copy
 * that may not be written gives a box at the menu that waits for confirmation. Each trouble must
 * be told once, so most waits are followed by a quiet stretch with no dialog.
 */
#include "game/shell/StoreNotices.h"

#include "GameFixture.h"
#include "StoreHeldElsewhere.h"

#include "engine/core/Director.h"
#include "engine/platform/KeyValueStore.h"
#include "game/frontend/MainMenu.h"
#include "game/shell/Dialog.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/GameIds.h"
#include "game/shell/MissionScene.h"
#include "game/shell/Money.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"

#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kIntroFrames = 690;
// The menu's opening (six beats of 0.1 s) and the hosts' next look for trouble (0.3 s).
constexpr int kMenuOpeningFrames = 36 + 18 + 6;

class StoreNoticesTest : public GameFixture {
protected:
    // Looks at the direct children of the running scene and returns the first Dialog, or null when
    // there is no scene or no dialog. A dialog nested deeper would not be found.
    static Dialog* openDialog() {
        eng::Node* host = eng::Director::instance().runningScene();
        if (host)
            for (eng::Node* child : host->children())
                if (auto* dialog = dynamic_cast<Dialog*>(child))
                    return dialog;
        return nullptr;
    }
    // Nothing confirms the dialog here: a notice has to close by itself within 300 steps.
    void waitForTheDialogToGo() {
        ASSERT_TRUE(stepUntil([] { return openDialog() == nullptr; }, 300));
    }
    // The copy a browser page keeps is the page's business: each test leaves the store as a
    // desktop's, where the file is all there is.
    void TearDown() override {
        eng::KeyValueStore::instance().setLastingCopy(eng::KeyValueStore::LastingCopy::Kept);
        eng::KeyValueStore::instance().noteCopyOutcome("");
    }
    // introTicks counts down while the menu's opening plays, so the opening is over once it drops
    // below 1. The menu must exist first, because the wait reads it through the pointer findOne
    // returns.
    void playTheIntroAndTheMenusOpening() {
        step(kIntroFrames);
        ASSERT_NE(findOne<MainMenu>(), nullptr);
        ASSERT_TRUE(stepUntil([this] { return findOne<MainMenu>()->introTicks < 1; }, 60));
    }
};

TEST_F(StoreNoticesTest, AFailedSaveIsToldOnceWithTheNoticeOnTheHostOnShow) {
    launch();
    // The second round runs in the same launch with the same store and progress, so it also shows
    // that a failure after a good save is told again.
    for (const bool inMission : {false, true}) {
        SCOPED_TRACE(inMission ? "in a mission" : "in the front end");
        if (inMission) {
            runSettings().level = 1;
            eng::Director::instance().replaceScene(MissionScene::create(savedProgress(), runSettings()));
            step();
        }
        // The optional lets the test let go of the store halfway through, by reset(), instead of
        // at the end of the scope.
        std::optional<StoreHeldElsewhere> other(std::in_place, storePath());
        ASSERT_TRUE(other->held());
        addMoney(savedProgress(), 500);
        ASSERT_TRUE(stepUntil([] { return openDialog() != nullptr; }, 30));
        EXPECT_EQ(openDialog()->dialogId(), DialogId::kNotice);
        EXPECT_EQ(openDialog()->parent(), eng::Director::instance().runningScene());
        EXPECT_NE(openDialog()->dialogText().find("保存"), std::string::npos) << openDialog()->dialogText();
        waitForTheDialogToGo();

        // This save fails too, as the store is still held, but it belongs to the same run of
        // failures and must stay silent.
        addMoney(savedProgress(), 1);
        step(60);
        EXPECT_EQ(openDialog(), nullptr) << "the same trouble is told once";

        // With the store free again, one save writes everything the failed ones left behind and
        // ends the run of failures.
        other.reset();
        saveData(savedProgress());
        EXPECT_FALSE(eng::KeyValueStore::instance().hasUnflushedWrites());
        step(60);
        EXPECT_EQ(openDialog(), nullptr);
    }
    // The relaunch reads the file alone. Two rounds of 500 + 1 make 1002, so no amount earned
    // while the store was held was lost.
    relaunch();
    EXPECT_EQ(savedProgress().money, 1002);
}

TEST_F(StoreNoticesTest, AStoreMovedAsideIsToldAtTheMenuOnceItsOpeningHasPlayed) {
    {
        std::ofstream out(storePath(), std::ios::binary);
        out << "not a store at all";
    }
    launch();
    const auto aside = eng::KeyValueStore::instance().movedAsidePath();
    ASSERT_TRUE(aside);
    step(kIntroFrames);
    ASSERT_NE(findOne<MainMenu>(), nullptr);
    // The opening must still be running here, or the next wait would end at once and prove nothing
    // about it.
    ASSERT_GT(findOne<MainMenu>()->introTicks, 1);
    EXPECT_EQ(openDialog(), nullptr) << "not during the intro";
    // The wait ends on either event, so a dialog that came too early stops it and is caught by the
    // check below.
    ASSERT_TRUE(stepUntil([this] { return findOne<MainMenu>()->introTicks < 1 || openDialog(); }, 60));
    EXPECT_EQ(openDialog(), nullptr) << "not over the menu's opening";
    // The limit is 60 steps: 36 for the 0.6 s opening, 18 for the 0.3 s between looks, and 6 to
    // spare.
    ASSERT_TRUE(stepUntil([] { return openDialog() != nullptr; }, kMenuOpeningFrames));
    Dialog* box = openDialog();
    EXPECT_LE(box->dialogId(), 100) << "the box look";
    EXPECT_NE(box->dialogText().find(aside->filename().string()), std::string::npos) << box->dialogText();
    // Confirming only closes it: nothing is bought, nothing changes hands.
    step(30);
    box->onConfirm();
    step();
    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_EQ(savedProgress().money, 0);
    step(120);
    EXPECT_EQ(openDialog(), nullptr) << "told once";

    relaunch();
    EXPECT_FALSE(eng::KeyValueStore::instance().movedAsidePath());
    step(kIntroFrames + kMenuOpeningFrames + 30);
    EXPECT_EQ(openDialog(), nullptr) << "a readable store is not reported";
}

TEST_F(StoreNoticesTest, AFailedCopyOfTheStoreIsToldAsAFailedSaveOncePerFailingTurn) {
    launch();
    eng::KeyValueStore& store = eng::KeyValueStore::instance();
    // A non-empty outcome reports a failed copy, and an empty one a copy that was written.
    store.noteCopyOutcome("QuotaExceededError");
    ASSERT_TRUE(stepUntil([] { return openDialog() != nullptr; }, 30));
    EXPECT_EQ(openDialog()->dialogId(), DialogId::kNotice);
    EXPECT_EQ(openDialog()->dialogText(), "进度未能保存，下次保存时会再试");
    waitForTheDialogToGo();

    store.noteCopyOutcome("QuotaExceededError");
    step(60);
    EXPECT_EQ(openDialog(), nullptr) << "the copy failing again is the same trouble";

    store.noteCopyOutcome("");
    step(60);
    EXPECT_EQ(openDialog(), nullptr) << "a copy written whole is not told";
    store.noteCopyOutcome("AbortError");
    EXPECT_TRUE(stepUntil([] { return openDialog() != nullptr; }, 30)) << "a new failure after a success is";
}

TEST_F(StoreNoticesTest, ACopyThePageMayNotWriteIsToldWithABoxAtTheMenu) {
    using LastingCopy = eng::KeyValueStore::LastingCopy;
    const struct {
        LastingCopy state;
        const char* words;
    } cases[] = {
        {LastingCopy::NotRead, "无法读取"},
        {LastingCopy::HeldElsewhere, "另一个窗口"},
    };
    launch();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        // Each state gets a launch of its own and is set before the menu appears, where the box is
        // expected.
        relaunch();
        eng::KeyValueStore::instance().setLastingCopy(c.state);
        playTheIntroAndTheMenusOpening();
        ASSERT_TRUE(stepUntil([] { return openDialog() != nullptr; }, kMenuOpeningFrames));
        Dialog* box = openDialog();
        EXPECT_LE(box->dialogId(), 100) << "the box look";
        EXPECT_NE(box->dialogText().find(c.words), std::string::npos) << box->dialogText();
        EXPECT_NE(box->dialogText().find("不会保存"), std::string::npos) << box->dialogText();
        step(30);
        box->onConfirm();
        step(120);
        EXPECT_EQ(openDialog(), nullptr) << "told once";
    }
    // The counter-check: the same path through intro and opening, with the copy kept, must stay
    // quiet.
    eng::KeyValueStore::instance().setLastingCopy(LastingCopy::Kept);
    relaunch();
    playTheIntroAndTheMenusOpening();
    step(kMenuOpeningFrames + 30);
    EXPECT_EQ(openDialog(), nullptr) << "a copy that is kept is not reported";
}

} // namespace
