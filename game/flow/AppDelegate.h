// The game's application object: the launch steps, and the app leaving for the background
// and coming back.
#pragma once

#include "engine/core/Application.h"

struct RunSettings;
struct SavedProgress;

class AppDelegate : public eng::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    // The process's progress and run settings, handed to every screen from here.
    SavedProgress& progress_;
    RunSettings& settings_;
};
