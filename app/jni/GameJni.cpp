// The game's own entry points for the phone's host: library load and the host's exit request.
#include "engine/core/Application.h"
#include "engine/host/jni/NativeHost.h"
#include "engine/platform/JniBridge.h"
#include "game/Game.h"
#include "game/shell/HostCalls.h"

#include <jni.h>

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    eng::setJavaVM(vm);
    eng::setJniApplicationFactory([] { return game::createApplication(); });
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_zorvwerk_smsPack_JniTestHelper_exitApp(JNIEnv*, jclass) {
    exitApp();
}

} // extern "C"
