package quillmoor;

/** The screen of the device that the window stands for, in pixels. */
final class Screen {
    // Of any shape: the game is shown between bars on one beyond those from 4:3 to 2.4:1.
    private static final int LEAST_WIDTH = 320;
    private static final int LEAST_HEIGHT = 240;
    private static final int MOST_WIDTH = 8192;

    final int width;
    final int height;

    private Screen(int width, int height) {
        this.width = width;
        this.height = height;
    }

    /** Throws IllegalArgumentException, with a message for the player, at a bad option. */
    static Screen from(String[] options) {
        final String joined = "--size=";
        Screen screen = new Screen(1136, 640);
        for (int i = 0; i < options.length; ++i) {
            String option = options[i];
            if (option.startsWith(joined)) {
                screen = parse(option.substring(joined.length()));
            } else {
                require(option.equals("--size"), "unknown option " + option + "; the only one is --size WxH");
                screen = parse(++i < options.length ? options[i] : "");
            }
        }
        return screen;
    }

    private static Screen parse(String size) {
        require(size.matches("[0-9]{1,9}x[0-9]{1,9}"), "--size needs a width and a height, such as 1024x768");
        String[] sides = size.split("x");
        int width = Integer.parseInt(sides[0]);
        int height = Integer.parseInt(sides[1]);
        require(width >= LEAST_WIDTH && height >= LEAST_HEIGHT && width <= MOST_WIDTH,
                "--size must be at least " + LEAST_WIDTH + "x" + LEAST_HEIGHT + " and at most " + MOST_WIDTH
                        + " wide");
        return new Screen(width, height);
    }

    private static void require(boolean holds, String complaint) {
        if (!holds) throw new IllegalArgumentException(complaint);
    }
}
