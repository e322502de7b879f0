package zorvwerk.engine;

/** The engine's entry points, as a phone host's renderer and activity call them. */
public final class NativeHost {
    public static native boolean nativeSetPaths(String assets, String save);
    public static native void nativeInit(int width, int height);
    public static native boolean nativeRender();
    public static native void nativeTouchesBegin(int id, float x, float y);
    public static native void nativeTouchesMove(int id, float x, float y);
    public static native void nativeTouchesEnd(int id, float x, float y);
    public static native void nativeTouchesCancel(int id, float x, float y);
    public static native void nativeKeyBack();
    public static native void nativeAccelerometer(float x, float y, float z, double timestamp);
    public static native void nativeOnPause();
    public static native void nativeOnResume();
    public static native void nativeShutdown();

    private NativeHost() {}
}
