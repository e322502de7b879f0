#include "game/flow/AppDelegate.h"

#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "game/flow/GameNavigation.h"
#include "game/frontend/StoryIntro.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/Progress.h"

AppDelegate::AppDelegate() {
    installGameNavigation(savedProgress());
}

AppDelegate::~AppDelegate() {
    eng::AudioEngine::instance().shutdown();
}

bool AppDelegate::applicationDidFinishLaunching() {
    eng::Director& director = eng::Director::instance();
    // The design space is stretched over the whole surface in both directions, no borders.
    director.setDesignResolution({800, 480});
    director.setAnimationInterval(1.0 / 60);
    FrontEndScene* scene = FrontEndScene::create(savedProgress());
    if (!scene)
        return false;
    GameOpenInit(savedProgress());
    scene->addChild(StoryIntro::create(savedProgress()), 1);
    director.runWithScene(scene);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director::instance().stopAnimation();
    eng::AudioEngine::instance().pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director::instance().startAnimation();
    eng::AudioEngine::instance().resumeBackgroundMusic();
}
