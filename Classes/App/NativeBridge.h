/*
 * Gives the calls C linkage and default visibility, so that they can be looked up by their plain
 * names from outside the library.
 */
#pragma once

// The library's exported calls into the app's Java class. Texts are UTF-8.
#pragma GCC visibility push(default)
extern "C" {
void launchTwitterJNI(const char* text);
void launchTwitterWithImageJNI(const char* text, const char* imagePath);
void launchLanternJNI();
void launchUrlJNI(const char* url);
void showAdJNI();
void showIconAdJNI(int layout);
void showAdSplashJNI(int layout);
void showAdSplashEndingJNI(int layout);
// False also when the Java method could not be called or threw.
bool getCanAdRectSplashShowJNI();
void rankingAllLeaderBoardJNI();
void rankingLeaderBoardJNI(int board);
void rankingReportScoreJNI(int score, int board);
void rankingReportAchievementJNI(int achievement);
void sendStartTrackingJNI(int stage);
void sendClearTrackingJNI(int stage);
}
#pragma GCC visibility pop
