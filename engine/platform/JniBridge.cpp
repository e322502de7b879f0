/*
 * Holds the Java VM pointer in a global and uses it to call static Java methods that take one int.
 * setJavaVM() must come first: until then currentJniEnv() returns null and callStaticVoidInt()
 * returns false without reaching Java.
 */
#include "engine/platform/JniBridge.h"

namespace eng {

namespace {
JavaVM* g_vm = nullptr;

// Leaves no pending exception behind; returns whether there was one.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}
} // namespace

void setJavaVM(JavaVM* vm) {
    g_vm = vm;
}

JavaVM* javaVM() {
    return g_vm;
}

JNIEnv* currentJniEnv() {
    if (!g_vm)
        return nullptr;
    void* env = nullptr;
    const jint got = g_vm->GetEnv(&env, JNI_VERSION_1_4);
    if (got == JNI_OK)
        return static_cast<JNIEnv*>(env);
    if (got == JNI_EDETACHED && g_vm->AttachCurrentThread(&env, nullptr) == JNI_OK)
        return static_cast<JNIEnv*>(env);
    return nullptr;
}

bool JniHostBridge::callStaticVoidInt(const std::string& className, const std::string& method,
                                      const std::string& signature, int argument) {
    JNIEnv* env = currentJniEnv();
    if (!env)
        return false;
    jclass cls = env->FindClass(className.c_str());
    if (!cls || clearException(env))
        return false;
    // The signature must describe one int and no result, as "(I)V" does, because the call below
    // passes a single jint.
    jmethodID id = env->GetStaticMethodID(cls, method.c_str(), signature.c_str());
    if (!id || clearException(env)) {
        env->DeleteLocalRef(cls);
        return false;
    }
    env->CallStaticVoidMethod(cls, id, static_cast<jint>(argument));
    const bool threw = clearException(env);
    // A native thread attached here has no Java caller whose return would free local references,
    // so they would pile up with each call.
    env->DeleteLocalRef(cls);
    return !threw;
}

} // namespace eng
