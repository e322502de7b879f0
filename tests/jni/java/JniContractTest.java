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

    private static void sleepQuietly(long ms) {
        try {
            Thread.sleep(ms);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    public static void main(String[] args) throws IOException {
        System.load(new File(args[0]).getAbsolutePath());
        File dir = Files.createTempDirectory("sniper-jni").toFile();
        File save = new File(dir, "progress.db");
        // A path the host failed to give would leave the game on a store that keeps nothing.
        check(!NativeHost.nativeSetPaths(null, null), "null paths are refused");
        check(!NativeHost.nativeSetPaths(args[1], null), "a null save path is refused");
        check(!NativeHost.nativeSetPaths("", save.getPath()), "an empty asset folder is refused");
        check(!NativeHost.nativeSetPaths(args[1], ""), "an empty save path is refused");
        check(dir.list().length == 0, "a refused call makes no store");
        check(NativeHost.nativeSetPaths(args[1], save.getPath()), "the store opens");
        NativeHost.nativeInit(800, 480);
        // The host renders in real time: the story intro hands over to the main menu after
        // 11.5 s, and the back key on the menu asks the host to quit.
        boolean running = true;
        final long start = System.nanoTime();
        while (System.nanoTime() - start < 12_500_000_000L) {
            running &= NativeHost.nativeRender();
            sleepQuietly(16);
        }
        check(running, "frames run after init");
        NativeHost.nativeKeyBack();
        NativeHost.nativeRender();
        check(JniTestHelper.quitCalls.size() == 1 && JniTestHelper.quitCalls.get(0) == 0,
              "the back key on the main menu calls QuitGame(0) once");

        NativeHost.nativeTouchesBegin(0, 640, 360);
        NativeHost.nativeTouchesMove(0, 650, 360);
        NativeHost.nativeTouchesEnd(0, 650, 360);
        NativeHost.nativeTouchesBegin(1, 10, 10);
        NativeHost.nativeTouchesCancel(1, 10, 10);
        NativeHost.nativeAccelerometer(0.1f, -0.2f, -0.9f, 1.0);
        NativeHost.nativeOnPause();
        NativeHost.nativeOnResume();
        NativeHost.nativeInit(800, 480); // the GL context was recreated
        check(NativeHost.nativeRender(), "frames run after a recreated context");

        JniTestHelper.exitApp();
        check(!NativeHost.nativeRender(), "exitApp ends the loop");
        NativeHost.nativeShutdown();
        check(save.exists(), "the store file exists");

        save.delete();
        dir.delete();
        System.out.println(failures == 0 ? "all passed" : failures + " failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
