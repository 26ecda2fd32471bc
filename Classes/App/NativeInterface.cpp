/*
 * Forwards each call unchanged to its counterpart in NativeBridge, which does the JNI work, so the
 * game's classes need neither JNI types nor the bridge's names.
 */
#include "Classes/App/NativeInterface.h"

#include "Classes/App/NativeBridge.h"

void NativeInterface::launchTwitter(const char* text) { launchTwitterJNI(text); }
void NativeInterface::launchTwitterWithImage(const char* text, const char* imagePath) {
    launchTwitterWithImageJNI(text, imagePath);
}
void NativeInterface::launchLantern() { launchLanternJNI(); }
void NativeInterface::launchUrl(const char* url) { launchUrlJNI(url); }

void NativeInterface::showIconAd(int layout) { showIconAdJNI(layout); }
void NativeInterface::showAdSplash(int layout) { showAdSplashJNI(layout); }
void NativeInterface::showAdSplashEnding(int layout) { showAdSplashEndingJNI(layout); }
// A false answer can mean either that the Java side said no or that it could not be asked.
bool NativeInterface::getCanAdRectSplashShow() { return getCanAdRectSplashShowJNI(); }

void NativeInterface::leaderBoard() { rankingAllLeaderBoardJNI(); }
void NativeInterface::leaderBoardAndroid(int board) { rankingLeaderBoardJNI(board); }
// Score comes before board; both are ints, so swapping them would still compile.
void NativeInterface::reportScoreAndroid(int score, int board) { rankingReportScoreJNI(score, board); }
void NativeInterface::reportAchievementAndroid(int achievement) { rankingReportAchievementJNI(achievement); }

void NativeInterface::sendStartTracking(int stage) { sendStartTrackingJNI(stage); }
void NativeInterface::sendClearTracking(int stage) { sendClearTrackingJNI(stage); }
