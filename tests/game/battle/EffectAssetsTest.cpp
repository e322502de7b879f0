// The asset pack holds every picture, font and sound the effects and the dialog name.
#include "EffectFixture.h"

#include "engine/files/FileUtils.h"

#include <string>
#include <vector>

namespace {

// Checks the real asset pack against the names the effects ask for, atlas frames in one test and
// loose files in the other. It builds on the plain game fixture and loads the atlases itself,
// because the effect fixture would fill gaps with blank frames and hide a missing picture.
class EffectAssetsTest : public GameFixture {
protected:
    // The frame cache is shared by the whole process, so frames left in it could satisfy a later
    // test.
    ~EffectAssetsTest() override { eng::SpriteFrameCache::instance().removeSpriteFrames(); }
};

TEST_F(EffectAssetsTest, EveryFrameIsInOneOfTheGamesAtlases) {
    launch();
    eng::SpriteFrameCache& cache = eng::SpriteFrameCache::instance();
    for (const char* atlas : {"outFram.plist", "outTwo.plist", "inFram.plist", "game_ui.plist",
                              "cgLayer.plist", "cgRoleLayer.plist"})
        cache.addSpriteFramesWithFile(atlas);
    for (const std::string& name : effectFrameNames())
        EXPECT_TRUE(cache.hasSpriteFrame(name)) << name;
}

TEST_F(EffectAssetsTest, EveryFileIsInThePack) {
    launch();
    const std::vector<std::string> files = {
        "combo.png",    "sys_num.png",  "ts_zd.png",     "ball.png",     "futura-48.fnt", "to_bg.png",
        "to_yes.png",   "to_yes_1.png", "t_exit.png",    "tostr_bg.png", "p_exit.png",    "huxi_h.png",
        "get_sm_0.mp3", "button_0.mp3", "success_0.mp3", "fail_0.mp3",   "cg_dao_0.mp3",  "fire_1.mp3",
    };
    std::vector<std::string> all = files;
    for (int i = 0; i < 3; ++i) {
        all.push_back("npcfire" + std::to_string(i) + ".mp3");
        all.push_back("shel_" + std::to_string(i) + ".mp3");
    }
    // With these the list holds 32 names: 18 fixed, 6 enemy fire and shell sounds, and 8 combo
    // sounds.
    for (int i = 0; i < 8; ++i)
        all.push_back("combo_" + std::to_string(i) + ".mp3");
    for (const std::string& name : all)
        EXPECT_TRUE(eng::FileUtils::instance().exists(name)) << name;
}

} // namespace
