/*
 * Builds the first scene at launch and stops and restarts the frame loop and the music as the app
 * leaves and returns. The constructor binds the shared progress and settings and installs the
 * navigation before any screen exists.
 */
#include "game/flow/AppDelegate.h"

#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "game/flow/GameNavigation.h"
#include "game/frontend/StoryIntro.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"

AppDelegate::AppDelegate() : progress_(savedProgress()), settings_(runSettings()) {
    installGameNavigation(progress_, settings_);
}

AppDelegate::~AppDelegate() {
    eng::AudioEngine::instance().shutdown();
}

bool AppDelegate::applicationDidFinishLaunching() {
    eng::Director& director = eng::Director::instance();
    // The design space is stretched over the whole surface in both directions, no borders.
    director.setDesignResolution({800, 480});
    director.setAnimationInterval(1.0 / 60);
    FrontEndScene* scene = FrontEndScene::create(progress_, settings_);
    // Without a scene the launch is reported as failed, before GameOpenInit has touched the
    // progress or the settings.
    if (!scene)
        return false;
    GameOpenInit(progress_, settings_);
    // The intro is laid over the front-end scene before that scene starts running, so it is there
    // from the first frame.
    scene->addChild(StoryIntro::create(progress_, settings_), 1);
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
