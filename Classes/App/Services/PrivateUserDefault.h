#pragma once

#include <string>

#include "Classes/App/Services/GameMode.h"

// Everything that the game keeps between launches. A write is on disk when it returns.
class PrivateUserDefault {
public:
    // Brings back into range every saved value that a hand-edited file has put outside what it means, with
    // an error naming its key for each, and saves what it mended. Run once the saved progress is open, before
    // anything reads it.
    static void bringIntoRange();

    static bool getSound();
    static void setSound(bool value);

    // The highest stage that may be played; AllUnlocked once the last one is cleared.
    static constexpr int AllUnlocked = StageCount + 1;
    static int getUnlockedStage(_GameMode mode);
    static void setUnlockedStage(_GameMode mode, int value);

    static int getStageTrials(int stage);
    static void setStageTrials(int stage, int value);

    static bool getInitialPlay(int stage);
    static void setInitialPlay(int stage, bool value);

    // These two are kept under a recordNumber.
    static int getBestRecord(int number);
    static void setBestRecord(int number, int value);
    static int getFinishCount(int number);
    static void setFinishCount(int number, int value);

    static bool getAllFinishDone(_GameMode mode);
    static void setAllFinishDone(_GameMode mode, bool value);

    static std::string getUUID();
    static void setUUID(const std::string& value);

    static bool getInitialLaunch();
    static void setInitialLaunch(bool value);

    static std::string getKeyName(const std::string& name);
    // The pattern holds one %d.
    static std::string getKeyName(const std::string& pattern, int number);

    static std::string getValue(const std::string& key, const std::string& fallback);
    static bool getValue(const std::string& key, bool fallback);
    static int getValue(const std::string& key, int fallback);
    static float getValue(const std::string& key, float fallback);
    static void setValue(const std::string& key, const std::string& value);
    static void setValue(const std::string& key, bool value);
    static void setValue(const std::string& key, int value);
    static void setValue(const std::string& key, float value);

    // A literal would silently pick the boolean overload.
    static void getValue(const std::string& key, const char* fallback) = delete;
    static void setValue(const std::string& key, const char* value) = delete;
};
