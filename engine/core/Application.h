// The program's application object: the host calls its launch step once, and tells it when
// the app goes to the background and comes back.
#pragma once

namespace eng {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one live application, or null.
    static Application* instance();

    // Builds the first scene and hands it to the director; false aborts the launch.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
};

} // namespace eng
