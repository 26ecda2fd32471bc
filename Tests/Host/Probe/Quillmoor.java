package quillmoor;

/** Stands in for the app's class: most of its methods are missing, and others throw. */
public final class Quillmoor {
    private static boolean wasAsked;

    public static void launchTwitter(String text) {
        throw new IllegalStateException();
    }

    public static boolean getCanAdRectSplashShow() {
        if (wasAsked) throw new IllegalStateException();
        wasAsked = true;
        return true;
    }

    public static void sendClearTracking(int stage) {
        System.out.println("cleared " + stage);
    }
}
