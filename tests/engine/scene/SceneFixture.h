// A running scene and a frame stepper for tests of nodes, schedules, actions and input.
#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::instance().reset();
        scene_ = eng::Scene::create();
        eng::Director::instance().runWithScene(scene_);
        step(1);
    }
    void TearDown() override {
        eng::Director::instance().reset();
        eng::AutoreleasePool::current().drain();
    }
    static void step(int frames) {
        for (int i = 0; i < frames; ++i)
            eng::Director::instance().mainLoop(1.0f / 60.0f);
    }
    eng::Scene* scene_ = nullptr;
};
