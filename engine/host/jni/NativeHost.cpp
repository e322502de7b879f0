#include "engine/host/jni/NativeHost.h"

#include "engine/assets/AssetCaches.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/files/FileUtils.h"
#include "engine/input/InputReceivers.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/JniBridge.h"
#include "engine/platform/KeyValueStore.h"

#include "engine/render/GlContext.h"
#include "engine/render/GlesRenderer.h"

#include <EGL/egl.h>
#include <jni.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace eng {

namespace {

// Posted when the GL context was recreated and everything on the GPU has been rebuilt.
constexpr const char* kComeToForeground = "event_come_to_foreground";
constexpr double kMaxFrameSeconds = 0.1;

struct NativeState {
    ApplicationFactory factory;
    std::unique_ptr<Application> app;
    // Null while the host has no GL context current (a JVM test without a surface).
    std::unique_ptr<GlesRenderer> renderer;
    JniHostBridge bridge;
    std::chrono::steady_clock::time_point lastFrame;
};

NativeState& state() {
    static NativeState s;
    return s;
}

std::string toString(JNIEnv* env, jstring s) {
    if (!s)
        return {};
    const char* chars = env->GetStringUTFChars(s, nullptr);
    std::string out = chars ? chars : "";
    if (chars)
        env->ReleaseStringUTFChars(s, chars);
    return out;
}

std::vector<TouchPoint> touchAt(jint id, jfloat x, jfloat y) {
    return {{static_cast<int>(id), Director::instance().convertToDesign({x, y})}};
}

} // namespace

void setJniApplicationFactory(ApplicationFactory factory) {
    state().factory = std::move(factory);
}

} // namespace eng

using namespace eng;

extern "C" {

// Where the asset pack lies and where progress is kept; called before the first init. Relative
// paths are taken from the working folder of this call and kept absolute, as the runner's are.
JNIEXPORT jboolean JNICALL Java_zorvwerk_engine_NativeHost_nativeSetPaths(JNIEnv* env, jclass, jstring assets,
                                                                          jstring save) {
    // Without a pack the game shows nothing; without a save path SQLite would make a temporary
    // store that keeps nothing. Either is the host's mistake: refused, and nothing is changed.
    for (const auto& [value, what] : {std::pair{assets, "asset folder"}, std::pair{save, "save path"}}) {
        if (!value || env->GetStringUTFLength(value) == 0) {
            std::fprintf(stderr, "sniper: nativeSetPaths refused: the %s is %s\n", what,
                         value ? "empty" : "null");
            return JNI_FALSE;
        }
    }
    FileUtils::instance().setSearchPaths({toString(env, assets)});
    std::error_code ec;
    const std::filesystem::path savePath = toString(env, save);
    const std::filesystem::path absoluteSave =
        savePath.empty() ? savePath : std::filesystem::absolute(savePath, ec);
    return KeyValueStore::instance().open(ec ? savePath : absoluteSave) ? JNI_TRUE : JNI_FALSE;
}

// First call: the surface exists, the game starts. Later calls: the GL context was recreated.
JNIEXPORT void JNICALL Java_zorvwerk_engine_NativeHost_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    NativeState& s = state();
    Director& director = Director::instance();
    const Size surface{static_cast<float>(width), static_cast<float>(height)};
    director.setFrameSize(surface);
    const bool hasContext = eglGetCurrentContext() != EGL_NO_CONTEXT;
    if (s.app) {
        // The old context and everything in it are gone: programs, buffers and textures are
        // made again in the new one before anyone hears of the return.
        if (hasContext) {
            GlContext::contextLost();
            if (s.renderer) {
                s.renderer->contextRecreated();
            } else {
                GlContext::contextCreated();
                s.renderer = std::make_unique<GlesRenderer>();
            }
            s.renderer->setViewportSize(surface);
            director.setRenderer(s.renderer.get());
        }
        NotificationCenter::instance().post(kComeToForeground);
        return;
    }
    if (hasContext) {
        GlContext::contextCreated();
        s.renderer = std::make_unique<GlesRenderer>();
        s.renderer->setViewportSize(surface);
        director.setRenderer(s.renderer.get());
    }
    if (!s.factory)
        return;
    setHostBridge(&s.bridge);
    AudioEngine::instance().startWithDevice();
    director.setDesignResolution({800, 480});
    s.app = s.factory();
    s.lastFrame = std::chrono::steady_clock::now();
    s.app->applicationDidFinishLaunching();
}

// One frame; false once the game has ended its loop.
JNIEXPORT jboolean JNICALL Java_zorvwerk_engine_NativeHost_nativeRender(JNIEnv*, jclass) {
    NativeState& s = state();
    Director& director = Director::instance();
    if (!s.app || director.hasEnded())
        return JNI_FALSE;
    const auto now = std::chrono::steady_clock::now();
    const double dt = std::min(std::chrono::duration<double>(now - s.lastFrame).count(), kMaxFrameSeconds);
    s.lastFrame = now;
    director.mainLoop(static_cast<float>(dt));
    return director.hasEnded() ? JNI_FALSE : JNI_TRUE;
}

JNIEXPORT void JNICALL Java_zorvwerk_engine_NativeHost_nativeTouchesBegin(JNIEnv*, jclass, jint id, jfloat x,
                                                                          jfloat y) {
    Director::instance().touchDispatcher().touchesBegan(touchAt(id, x, y));
}

JNIEXPORT void JNICALL Java_zorvwerk_engine_NativeHost_nativeTouchesMove(JNIEnv*, jclass, jint id, jfloat x,
                                                                         jfloat y) {
    Director::instance().touchDispatcher().touchesMoved(touchAt(id, x, y));
}

JNIEXPORT void JNICALL Java_zorvwerk_engine_NativeHost_nativeTouchesEnd(JNIEnv*, jclass, jint id, jfloat x,
                                                                        jfloat y) {
    Director::instance().touchDispatcher().touchesEnded(touchAt(id, x, y));
}

JNIEXPORT void JNICALL Java_zorvwerk_engine_NativeHost_nativeTouchesCancel(JNIEnv*, jclass, jint id, jfloat x,
                                                                           jfloat y) {
    Director::instance().touchDispatcher().touchesCancelled(touchAt(id, x, y));
}

JNIEXPORT void JNICALL Java_zorvwerk_engine_NativeHost_nativeKeyBack(JNIEnv*, jclass) {
    Director::instance().keypadDispatcher().deliverBack();
}

JNIEXPORT void JNICALL Java_zorvwerk_engine_NativeHost_nativeAccelerometer(JNIEnv*, jclass, jfloat x,
                                                                           jfloat y, jfloat z,
                                                                           jdouble timestamp) {
    Director::instance().accelerometerDispatcher().deliver({x, y, z, timestamp});
}

JNIEXPORT void JNICALL Java_zorvwerk_engine_NativeHost_nativeOnPause(JNIEnv*, jclass) {
    if (Application* app = state().app.get())
        app->applicationDidEnterBackground();
}

JNIEXPORT void JNICALL Java_zorvwerk_engine_NativeHost_nativeOnResume(JNIEnv*, jclass) {
    NativeState& s = state();
    if (!s.app)
        return;
    s.lastFrame = std::chrono::steady_clock::now(); // the time away is not a frame
    s.app->applicationWillEnterForeground();
}

// The host finished the activity: the game is destroyed and the store closed.
JNIEXPORT void JNICALL Java_zorvwerk_engine_NativeHost_nativeShutdown(JNIEnv*, jclass) {
    NativeState& s = state();
    Director::instance().reset();
    s.app.reset();
    AutoreleasePool::current().drain();
    releaseCachedAssets();
    Director::instance().setRenderer(nullptr);
    s.renderer.reset();
    setHostBridge(nullptr);
    AudioEngine::instance().shutdown();
    KeyValueStore::instance().close();
}

} // extern "C"
