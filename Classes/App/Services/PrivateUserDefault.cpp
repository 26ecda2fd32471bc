/*
 * Keeps the player's settings and progress in the engine's store. The named getters and setters
 * build a key with getKeyName and go through the typed getValue or setValue; a getter supplies the
 * default for a key that is absent, and a setter flushes the store when set reports true.
 * bringIntoRange goes over the saved numbers and flags and mends those of the wrong kind or out of
 * range. It has to run before the getters are relied on, since they do not check what they read.
 */
#include "Classes/App/Services/PrivateUserDefault.h"

#include <algorithm>
#include <limits>

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Store.h"

namespace {

// Saved progress is found by these exact spellings: after a change to the prefix or a pattern,
// values stored earlier would read as absent.
constexpr char Prefix[] = "Quillmoor_";
constexpr char Sound[] = "Sound";
constexpr char UnlockedStage[] = "UnlockedStage_%d";
constexpr char StageTrials[] = "StageTrials_%d";
constexpr char InitialPlay[] = "InitialPlay_%d";
constexpr char BestReach[] = "BestRecord_%d";
constexpr char FinishCount[] = "FinishCount_%d";
constexpr char AllFinishDone[] = "AllFinishDone_%d";
constexpr char Identifier[] = "personaIdentifier";
constexpr char InitialLaunch[] = "InitialLaunch";

engine::Value read(const std::string& key, engine::Value fallback) {
    return engine::Store::shared().get(key, std::move(fallback));
}

void write(const std::string& key, engine::Value value) {
    if (engine::Store::shared().set(key, std::move(value))) engine::Store::shared().flush();
}

using Kind = engine::Value::Kind;

std::string textOf(const engine::Value& value) {
    switch (value.kind()) {
        case Kind::Boolean: return value.asBool() ? "true" : "false";
        case Kind::Integer: return std::to_string(value.asInt());
        case Kind::String: return '"' + value.asString() + '"';
        default: return engine::format("%g", value.asDouble());
    }
}

void replace(const std::string& key, const engine::Value& stored, const engine::Value& value,
             const std::string& meaning) {
    LOG_ERROR("%s held %s, where %s belongs; it now holds %s", key.c_str(), textOf(stored).c_str(),
              meaning.c_str(), textOf(value).c_str());
    // Set without a flush, unlike write; bringIntoRange flushes once after all its checks.
    engine::Store::shared().set(key, value);
}

// Anything but a number in range reads as the nearest whole number in range. True when the value is mended.
bool keepWithin(const std::string& key, int least, int most) {
    // The empty fallback tells an absent key, which is left alone, from a stored value.
    const engine::Value stored = read(key, {});
    const bool isNumber =
        stored.kind() == Kind::Integer || stored.kind() == Kind::Float || stored.kind() == Kind::Double;
    const int value = std::clamp(stored.asInt(), least, most);
    // Kind matters as well as range: with a least of 1, a stored 0 becomes 1, a real 3.0 stays,
    // and a text is replaced by a number whatever it says.
    if (stored.kind() == Kind::None || (isNumber && stored.asDouble() == value)) return false;
    replace(key, stored, value, engine::format("a whole number from %d to %d", least, most));
    return true;
}

// True when the value is mended.
bool keepAFlag(const std::string& key) {
    const engine::Value stored = read(key, {});
    if (stored.kind() == Kind::None || stored.kind() == Kind::Boolean) return false;
    // The new flag is what asBool makes of the old value, not the getter's default.
    replace(key, stored, stored.asBool(), "true or false");
    return true;
}

}  // namespace

void PrivateUserDefault::bringIntoRange() {
    constexpr int Most = std::numeric_limits<int>::max();
    constexpr _GameMode Modes[] = {_GameMode::ModeNormal, _GameMode::ModeExtra, _GameMode::ModeBoss};
    // Each result adds 0 or 1, so mended counts the values replaced.
    int mended = keepAFlag(getKeyName(Sound)) + keepAFlag(getKeyName(InitialLaunch));
    for (const _GameMode mode : Modes) {
        mended += keepWithin(getKeyName(UnlockedStage, static_cast<int>(mode)), 1, AllUnlocked);
        mended += keepAFlag(getKeyName(AllFinishDone, static_cast<int>(mode)));
        for (int stage = 1; stage <= StageCount; ++stage) {
            // recordNumber joins stage and mode into one number: stage 3 in ModeExtra is checked
            // under 3 + 10 * 1 = 13.
            mended += keepWithin(getKeyName(BestReach, recordNumber(stage, mode)), 0, Most);
            mended += keepWithin(getKeyName(FinishCount, recordNumber(stage, mode)), 0, Most);
        }
    }
    // These two keys carry the stage alone, so they are checked outside the loop over the modes.
    for (int stage = 1; stage <= StageCount; ++stage) {
        mended += keepWithin(getKeyName(StageTrials, stage), 0, Most);
        mended += keepAFlag(getKeyName(InitialPlay, stage));
    }
    // Once saved, the same errors do not come back at every launch.
    if (mended > 0) engine::Store::shared().flush();
}

// Sound counts as on until a setting has been saved.
bool PrivateUserDefault::getSound() { return getValue(getKeyName(Sound), true); }

void PrivateUserDefault::setSound(bool value) { setValue(getKeyName(Sound), value); }

int PrivateUserDefault::getUnlockedStage(_GameMode mode) {
    // The default equals the lower limit in bringIntoRange, so a new player and a mended value
    // both have at least 1.
    return getValue(getKeyName(UnlockedStage, static_cast<int>(mode)), 1);
}

void PrivateUserDefault::setUnlockedStage(_GameMode mode, int value) {
    setValue(getKeyName(UnlockedStage, static_cast<int>(mode)), value);
}

int PrivateUserDefault::getStageTrials(int stage) { return getValue(getKeyName(StageTrials, stage), 0); }

void PrivateUserDefault::setStageTrials(int stage, int value) {
    setValue(getKeyName(StageTrials, stage), value);
}

bool PrivateUserDefault::getInitialPlay(int stage) { return getValue(getKeyName(InitialPlay, stage), false); }

void PrivateUserDefault::setInitialPlay(int stage, bool value) {
    setValue(getKeyName(InitialPlay, stage), value);
}

// The number is meant to be recordNumber's result, the form that bringIntoRange checks; a bare
// stage addresses ModeNormal.
int PrivateUserDefault::getBestRecord(int number) { return getValue(getKeyName(BestReach, number), 0); }

void PrivateUserDefault::setBestRecord(int number, int value) {
    setValue(getKeyName(BestReach, number), value);
}

int PrivateUserDefault::getFinishCount(int number) { return getValue(getKeyName(FinishCount, number), 0); }

void PrivateUserDefault::setFinishCount(int number, int value) {
    setValue(getKeyName(FinishCount, number), value);
}

bool PrivateUserDefault::getAllFinishDone(_GameMode mode) {
    return getValue(getKeyName(AllFinishDone, static_cast<int>(mode)), false);
}

void PrivateUserDefault::setAllFinishDone(_GameMode mode, bool value) {
    setValue(getKeyName(AllFinishDone, static_cast<int>(mode)), value);
}

// The default has to be a std::string: a plain literal would convert to bool and pick that
// overload.
std::string PrivateUserDefault::getUUID() { return getValue(getKeyName(Identifier), std::string()); }

void PrivateUserDefault::setUUID(const std::string& value) { setValue(getKeyName(Identifier), value); }

bool PrivateUserDefault::getInitialLaunch() { return getValue(getKeyName(InitialLaunch), false); }

void PrivateUserDefault::setInitialLaunch(bool value) { setValue(getKeyName(InitialLaunch), value); }

std::string PrivateUserDefault::getKeyName(const std::string& name) { return Prefix + name; }

std::string PrivateUserDefault::getKeyName(const std::string& pattern, int number) {
    // The pattern is used as a printf format and must hold exactly one %d: UnlockedStage_%d with 2
    // gives Quillmoor_UnlockedStage_2. The prefix is added after formatting, so it is not read as
    // part of the format.
    return getKeyName(engine::format(pattern.c_str(), number));
}

std::string PrivateUserDefault::getValue(const std::string& key, const std::string& fallback) {
    return read(key, fallback).asString();
}

bool PrivateUserDefault::getValue(const std::string& key, bool fallback) {
    // The fallback's type selects the overload and with it the conversion, so callers must pass a
    // default of the type they want back.
    return read(key, fallback).asBool();
}

int PrivateUserDefault::getValue(const std::string& key, int fallback) { return read(key, fallback).asInt(); }

float PrivateUserDefault::getValue(const std::string& key, float fallback) {
    return read(key, fallback).asFloat();
}

// As with getValue, a string literal passed as the value would choose the bool overload, so it
// needs wrapping in std::string.
void PrivateUserDefault::setValue(const std::string& key, const std::string& value) { write(key, value); }

void PrivateUserDefault::setValue(const std::string& key, bool value) { write(key, value); }

void PrivateUserDefault::setValue(const std::string& key, int value) { write(key, value); }

void PrivateUserDefault::setValue(const std::string& key, float value) { write(key, value); }
