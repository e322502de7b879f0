/*
 * Walks through the help screen by pressing its one button: three presses change the picture and
 * the fourth takes the layer off its host. Outside the start of a first mission, closing it only
 * uncovers the screens beneath.
 */
#include "FrontEndFixture.h"

#include "engine/platform/AudioEngine.h"
#include "engine/render/TextureCache.h"
#include "game/frontend/HelpPages.h"
#include "game/shell/RunSettings.h"

namespace {

class HelpPagesTest : public FrontEndFixture {};

TEST_F(HelpPagesTest, FourPressesShowPagesOneToThreeThenClose) {
    launch();
    auto* help = replaceScreens<HelpPages>(16);
    // The fourth press removes the layer from the host; this reference keeps it alive so that its
    // parent can still be read.
    eng::RefPtr<HelpPages> keep(help);
    eng::TextureCache& textures = eng::TextureCache::instance();
    EXPECT_EQ(help->pageSprite->texture(), textures.addImage("menu_help_0.jpg"));
    for (int page = 1; page <= 3; ++page) {
        eng::AudioEngine::instance().takeEffectLog();
        pressAt(help, {700, 0});
        EXPECT_EQ(help->pageIndex, page);
        EXPECT_EQ(help->pageSprite->texture(),
                  textures.addImage("menu_help_" + std::to_string(page) + ".jpg"));
        EXPECT_EQ(help->parent(), host());
        EXPECT_TRUE(eng::AudioEngine::instance().takeEffectLog().empty()) << "paging is silent";
    }
    pressAt(help, {700, 0});
    EXPECT_EQ(help->parent(), nullptr);
    EXPECT_EQ(eng::AudioEngine::instance().takeEffectLog(), std::vector<std::string>{"button_0.mp3"});
    // Closing the help here starts no mission: the front end is still the running scene.
    EXPECT_EQ(runningScene(), host());
}

TEST_F(HelpPagesTest, HelpUncoversWhatLiesBeneath) {
    launch();
    const size_t before = screens().size();
    // Added by hand because replaceScreens would remove the very screens that should still be
    // there afterwards.
    auto* help = HelpPages::create(savedProgress(), runSettings());
    host()->addChild(help, 16);
    step();
    tap({100, 300}); // beside the button: the page takes it
    EXPECT_EQ(help->pageIndex, 0);
    for (int press = 0; press < 4; ++press)
        pressAt(help, {700, 0});
    EXPECT_EQ(screens().size(), before);
    EXPECT_EQ(runSettings().helpBeforeFirstMission, 0);
}

} // namespace
