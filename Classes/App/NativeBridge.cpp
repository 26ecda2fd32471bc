/*
 * Calls static methods of one Java class through JNI. Most exported functions pass a method name,
 * a JNI signature and their arguments to callBridge, which looks up the environment, class and
 * method afresh, converts the arguments, makes the call and frees the local references. A missing
 * machine, class or method is logged and ends the call, and a Java exception is cleared before
 * control goes back to the game.
 */
#include "Classes/App/NativeBridge.h"

#include <jni.h>

#include <initializer_list>
#include <variant>
#include <vector>

#include "Engine/Core/JavaVm.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Utf8.h"

namespace {

constexpr const char* LogTag = "NativeInterface";
constexpr const char* BridgeClassPath = QUILLMOOR_JAVA_CLASS;

struct BridgeMethodInfo {
    JNIEnv* env = nullptr;
    jclass bridgeClass = nullptr;  // a local reference
    jmethodID method = nullptr;
};

using Argument = std::variant<int, const char*>;

JNIEnv* getJniEnv() {
    if (!engine::javaVm) {
        LOG_TAGGED(LogTag, "There is no Java virtual machine to call");
        return nullptr;
    }
    void* env = nullptr;
    // A thread that is not attached to Java fails here with a null env, and attaching it below
    // supplies one. For a thread already attached, AttachCurrentThread just gives the same env.
    if (engine::javaVm->GetEnv(&env, JNI_VERSION_1_4) != JNI_OK) {
        LOG_TAGGED(LogTag, "Failed to get the environment using GetEnv()");
    }
    if (engine::javaVm->AttachCurrentThread(&env, nullptr) < 0) {
        LOG_TAGGED(LogTag, "Failed to get the environment using AttachCurrentThread()");
    }
    return static_cast<JNIEnv*>(env);
}

// An exception that is left pending makes the next JNI call fatal.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

jclass getBridgeClass(JNIEnv* env) {
    const jclass found = env->FindClass(BridgeClassPath);
    // FindClass reports a missing class by throwing as well as by returning null.
    clearException(env);
    if (!found) LOG_TAGGED(LogTag, "Failed to find class of %s", BridgeClassPath);
    return found;
}

bool getBridgeMethodInfo(BridgeMethodInfo& info, const char* name, const char* signature) {
    JNIEnv* env = getJniEnv();
    const jclass bridgeClass = env ? getBridgeClass(env) : nullptr;
    if (!bridgeClass) return false;

    const jmethodID method = env->GetStaticMethodID(bridgeClass, name, signature);
    if (!method) {
        clearException(env);
        LOG_TAGGED(LogTag, "Failed to find static method id of %s", name);
        // On success this reference passes to the caller through info; on this path nobody else
        // would release it.
        env->DeleteLocalRef(bridgeClass);
        return false;
    }
    info = {env, bridgeClass, method};
    return true;
}

// By way of UTF-16: JNI's own "UTF" is a dialect that garbles characters beyond U+FFFF.
jstring makeString(JNIEnv* env, const char* text) {
    std::vector<jchar> units;
    for (const char32_t character : engine::decodeUtf8(text ? text : "")) {
        // Characters beyond U+FFFF become two units: for U+1F600, 0xF600 >> 10 is 0x3D, giving
        // 0xD83D, and the low ten bits 0x200 give 0xDE00.
        if (character > 0xFFFF) units.push_back(0xD800 | ((character - 0x10000) >> 10 & 0x3FF));
        units.push_back(character > 0xFFFF ? 0xDC00 | (character & 0x3FF) : character);
    }
    const jstring made = env->NewString(units.data(), static_cast<jsize>(units.size()));
    clearException(env);
    return made;
}

// The answer of a boolean method; false for a void one, and when anything went wrong.
bool callBridge(const char* name, std::string_view signature,
                std::initializer_list<Argument> arguments = {}) {
    BridgeMethodInfo info;
    // JNI reads the signature up to a null character, so the view has to cover a whole literal or
    // other terminated text.
    if (!getBridgeMethodInfo(info, name, signature.data())) return false;
    const auto [env, bridgeClass, method] = info;

    std::vector<jvalue> values;
    std::vector<jobject> references;
    // JNI does not check the values, so their number, order and kinds must match the signature:
    // (II)V needs two ints.
    for (const Argument& argument : arguments) {
        if (const int* number = std::get_if<int>(&argument)) {
            values.push_back({.i = *number});
        } else {
            values.push_back(
                {.l = references.emplace_back(makeString(env, std::get<const char*>(argument)))});
        }
    }

    bool answer = false;
    // The return type is the last letter of a JNI signature here; whatever is not Z is called as
    // void.
    if (signature.ends_with('Z')) {
        answer = env->CallStaticBooleanMethodA(bridgeClass, method, values.data()) != JNI_FALSE;
    } else {
        env->CallStaticVoidMethodA(bridgeClass, method, values.data());
    }
    const bool threw = clearException(env);
    if (threw) LOG_ERROR("the Java method %s threw an exception", name);

    // On a thread attached from native code no return to Java frees local references, so they
    // would pile up until it detaches.
    for (jobject reference : references) env->DeleteLocalRef(reference);
    env->DeleteLocalRef(bridgeClass);
    // After an exception the returned value means nothing, so it counts as false.
    return answer && !threw;
}

}  // namespace

void launchTwitterJNI(const char* text) { callBridge("launchTwitter", "(Ljava/lang/String;)V", {text}); }
void launchTwitterWithImageJNI(const char* text, const char* imagePath) {
    callBridge("launchTwitterWithImage", "(Ljava/lang/String;Ljava/lang/String;)V", {text, imagePath});
}
void launchLanternJNI() { callBridge("launchLantern", "()V"); }
void launchUrlJNI(const char*) {}

void showAdJNI() {}
void showIconAdJNI(int layout) { callBridge("showIconAd", "(I)V", {layout}); }
void showAdSplashJNI(int layout) { callBridge("showAdSplash", "(I)V", {layout}); }
void showAdSplashEndingJNI(int layout) { callBridge("showAdSplashEnding", "(I)V", {layout}); }
bool getCanAdRectSplashShowJNI() { return callBridge("getCanAdRectSplashShow", "()Z"); }

void rankingAllLeaderBoardJNI() { callBridge("showAllLeaderBoard", "()V"); }
void rankingLeaderBoardJNI(int board) { callBridge("showLeaderBoard", "(I)V", {board}); }
void rankingReportScoreJNI(int score, int board) { callBridge("reportScore", "(II)V", {score, board}); }
void rankingReportAchievementJNI(int achievement) { callBridge("reportAchievement", "(I)V", {achievement}); }

void sendStartTrackingJNI(int stage) { callBridge("sendStartTracking", "(I)V", {stage}); }
void sendClearTrackingJNI(int stage) { callBridge("sendClearTracking", "(I)V", {stage}); }
