// Loads the game's library and makes every call of its bridge, into a real JVM that checks each use of JNI.
// Usage: bridge_probe LIBRARY [CLASS_PATH [ROUNDS]]. Without a class path there is no JVM. Rounds
// of calls are made one after the other; a reference that a call leaves behind piles up in them.

#include <dlfcn.h>
#include <jni.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Classes/App/NativeBridge.h"

#define EXPORTED(function) reinterpret_cast<decltype(&function)>(find(#function))

namespace {

void* library = nullptr;

[[noreturn]] void fail(const char* reason) {
    std::fprintf(stderr, "%s\n", reason);
    std::exit(1);
}

void* find(const char* name) {
    void* function = dlsym(library, name);
    if (!function) fail(dlerror());
    return function;
}

JavaVM* startJava(const std::string& classPath) {
    std::string settings[] = {"-Xcheck:jni", "-Xint", "-Djava.class.path=" + classPath};
    JavaVMOption options[std::size(settings)]{};
    for (std::size_t i = 0; i < std::size(settings); ++i) options[i].optionString = settings[i].data();
    JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};

    JavaVM* machine = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK) fail("cannot start Java");
    machine->DetachCurrentThread();  // the bridge has to attach it
    return machine;
}

void makeEveryCall() {
    EXPORTED(launchTwitterJNI)("Ça va?\n風 🪶");
    EXPORTED(launchTwitterWithImageJNI)("クリア", "/tmp/é.jpg");
    EXPORTED(launchLanternJNI)();
    EXPORTED(launchUrlJNI)("nowhere");
    EXPORTED(showAdJNI)();
    EXPORTED(showIconAdJNI)(1);
    EXPORTED(showAdSplashJNI)(2);
    EXPORTED(showAdSplashEndingJNI)(3);
    for (int i = 0; i < 2; ++i) std::puts(EXPORTED(getCanAdRectSplashShowJNI)() ? "yes" : "no");
    EXPORTED(rankingAllLeaderBoardJNI)();
    EXPORTED(rankingLeaderBoardJNI)(4);
    EXPORTED(rankingReportScoreJNI)(-500, 6);
    EXPORTED(rankingReportAchievementJNI)(7);
    EXPORTED(sendStartTrackingJNI)(8);
    EXPORTED(sendClearTrackingJNI)(9);
}

}  // namespace

int main(int count, char** arguments) {
    if (count < 2) fail("usage: bridge_probe LIBRARY [CLASS_PATH [ROUNDS]]");
    std::setbuf(stdout, nullptr);
    library = dlopen(arguments[1], RTLD_NOW);
    if (!library) fail(dlerror());
    if (count > 2) EXPORTED(JNI_OnLoad)(startJava(arguments[2]), nullptr);
    const int rounds = count > 3 ? std::atoi(arguments[3]) : 1;
    for (int round = 0; round < rounds; ++round) makeEveryCall();
}
