package zorvwerk.smsPack;

import java.util.ArrayList;
import java.util.List;

/** The host class the game calls into; this one remembers the calls. */
public final class JniTestHelper {
    public static final List<Integer> quitCalls = new ArrayList<>();

    public static native void exitApp();

    public static void QuitGame(int code) {
        quitCalls.add(code);
    }

    private JniTestHelper() {}
}
