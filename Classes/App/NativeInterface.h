#pragma once

// Which advertisement layout the Java side is asked for.
namespace AdLayout {
enum : int { Default = 0, Title = 1, GameOver = 2, Loading = 3, Pause = 4, Splash = 5 };
}

namespace NativeExt {

// The game's only way to the Java side. A call that cannot be made is logged and does nothing.
class NativeInterface {
public:
    static void launchTwitter(const char* text);
    static void launchTwitterWithImage(const char* text, const char* imagePath);
    static void launchLantern();
    static void launchUrl(const char* url);

    static void showIconAd(int layout);
    static void showAdSplash(int layout);
    static void showAdSplashEnding(int layout);
    static bool getCanAdRectSplashShow();
    static void attachAdRectangle() {}
    static void confirmNeedToDisplayAd() {}
    static bool getNeedToDisplayAd() { return true; }

    static void leaderBoard();
    static void leaderBoardAndroid(int board);
    static void reportScoreAndroid(int score, int board);
    static void reportAchievementAndroid(int achievement);

    static void sendStartTracking(int stage);
    static void sendClearTracking(int stage);
};

}  // namespace NativeExt

using NativeExt::NativeInterface;
