import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import zorvwerk.engine.NativeHost;
import zorvwerk.smsPack.JniTestHelper;

/**
 * Loads the game library into a real JVM and plays the host's part: paths, init, frames,
 * input, pause and resume, a recreated context, and the host's exit request.
 * Arguments: the library and the asset pack; the store goes to a fresh temporary folder.
 */
public final class JniContractTest {
    private static int failures = 0;

    private static void check(boolean ok, String what) {
        System.out.println((ok ? "ok   " : "FAIL ") + what);
        if (!ok)
            failures++;
    }

    public static void main(String[] args) throws IOException {
        System.load(new File(args[0]).getAbsolutePath());
        File dir = Files.createTempDirectory("sniper-jni").toFile();
        File save = new File(dir, "progress.db");
        check(NativeHost.nativeSetPaths(args[1], save.getPath()), "the store opens");
        NativeHost.nativeInit(1280, 720);
        boolean running = true;
        for (int i = 0; i < 30; i++)
            running &= NativeHost.nativeRender();
        check(running, "frames run after init");

        NativeHost.nativeTouchesBegin(0, 640, 360);
        NativeHost.nativeTouchesMove(0, 650, 360);
        NativeHost.nativeTouchesEnd(0, 650, 360);
        NativeHost.nativeTouchesBegin(1, 10, 10);
        NativeHost.nativeTouchesCancel(1, 10, 10);
        NativeHost.nativeAccelerometer(0.1f, -0.2f, -0.9f, 1.0);
        NativeHost.nativeOnPause();
        NativeHost.nativeOnResume();
        NativeHost.nativeInit(1280, 720); // the GL context was recreated
        check(NativeHost.nativeRender(), "frames run after a recreated context");

        JniTestHelper.exitApp();
        check(!NativeHost.nativeRender(), "exitApp ends the loop");
        NativeHost.nativeShutdown();
        check(save.exists(), "the store file exists");
        check(JniTestHelper.quitCalls.stream().allMatch(c -> c == 0), "QuitGame is only ever called with 0");

        save.delete();
        dir.delete();
        System.out.println(failures == 0 ? "all passed" : failures + " failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
