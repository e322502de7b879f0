// The engine's side of the Java native interface: the virtual machine the library was loaded
// into, and the host bridge that reaches static Java methods through it.
#pragma once

#include "engine/platform/HostBridge.h"

#include <jni.h>

namespace eng {

void setJavaVM(JavaVM* vm);
JavaVM* javaVM();
// The calling thread's environment, attaching the thread when needed; null without a VM.
JNIEnv* currentJniEnv();

// Looks the class and method up at every call, as the host may replace its classes; a missing
// class or method, or an exception thrown by the method, is cleared and reported as false.
class JniHostBridge final : public HostBridge {
public:
    bool callStaticVoidInt(const std::string& className, const std::string& method,
                           const std::string& signature, int argument) override;
};

} // namespace eng
