package quillmoor;

import java.io.FileDescriptor;
import java.io.FileOutputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;

/**
 * The app's main class: loads the game, runs it, and answers its calls. No advertisement, leaderboard or
 * social service stands behind it, so what the player presses is answered with a line of text.
 */
public final class Quillmoor {
    private static final PrintStream OUT = utf8(FileDescriptor.out);
    private static final PrintStream ERR = utf8(FileDescriptor.err);
    private static final boolean VERBOSE = "1".equals(System.getenv("QUILLMOOR_LOG"));

    private static final int FAILED = 1;
    private static final int BAD_USAGE = 2;

    private Quillmoor() {}

    public static void main(String[] options) {
        try {
            Screen screen = Screen.from(options);
            System.loadLibrary("quillmoor");
            System.exit(run(screen.width, screen.height) ? 0 : FAILED);
        } catch (IllegalArgumentException problem) {
            fail(problem, BAD_USAGE);
        } catch (UnsatisfiedLinkError problem) {
            fail(problem, FAILED);
        }
    }

    /** Plays until the window is closed. False, once it has said why, when the game cannot start. */
    private static native boolean run(int width, int height);

    // What the player presses.

    public static void launchTwitter(String text) {
        say("Share: " + text);
    }

    public static void launchTwitterWithImage(String text, String imagePath) {
        say("Share: " + text + " (picture: " + imagePath + ")");
    }

    public static void launchLantern() {
        say("Lantern: not available on the desktop");
    }

    public static void showAllLeaderBoard() {
        say("Ranking: there are no leaderboards on the desktop");
    }

    public static void showLeaderBoard(int board) {
        say("Ranking: there is no leaderboard " + board + " on the desktop");
    }

    // What the game asks and reports by itself.

    public static boolean getCanAdRectSplashShow() {
        note("getCanAdRectSplashShow()");
        return false;
    }

    public static void showIconAd(int layout) {
        note("showIconAd(" + layout + ")");
    }

    public static void showAdSplash(int layout) {
        note("showAdSplash(" + layout + ")");
    }

    public static void showAdSplashEnding(int layout) {
        note("showAdSplashEnding(" + layout + ")");
    }

    public static void reportScore(int score, int board) {
        note("reportScore(" + score + ", " + board + ")");
    }

    public static void reportAchievement(int achievement) {
        note("reportAchievement(" + achievement + ")");
    }

    public static void sendStartTracking(int stage) {
        note("sendStartTracking(" + stage + ")");
    }

    public static void sendClearTracking(int stage) {
        note("sendClearTracking(" + stage + ")");
    }

    private static void say(String text) {
        OUT.println(oneLine(text));
    }

    private static void note(String call) {
        if (VERBOSE) ERR.println("java: " + call);
    }

    private static void fail(Throwable problem, int status) {
        ERR.println("error: " + oneLine(problem.getMessage()));
        System.exit(status);
    }

    private static String oneLine(String text) {
        return text.replace('\n', ' ');
    }

    private static PrintStream utf8(FileDescriptor stream) {
        return new PrintStream(new FileOutputStream(stream), true, StandardCharsets.UTF_8);
    }
}
