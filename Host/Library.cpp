// The two ways into the library from Java: it is loaded, and then it is run.

#include <jni.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "Classes/App/GameApp.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/JavaVm.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Store.h"
#include "Engine/Loop/MainLoop.h"
#include "Host/EventLoop.h"
#include "Host/Folders.h"
#include "Host/Letterbox.h"
#include "Host/QuitSignals.h"
#include "Host/Window.h"

using namespace engine;
using namespace host;

namespace {

constexpr const char* Title = "Quillmoor";

// The window stands for the screen asked for, and shows the game between bars if it must.
Size screenFor(Size asked) {
    const Size screen = acceptedScreen(asked);
    if (screen == asked) return screen;
    const bool isWider = screen.width < asked.width;
    std::printf("--size %.0fx%.0f is %s than %s, so the game is shown at %.0fx%.0f between bars\n",
                asked.width, asked.height, isWider ? "wider" : "narrower", isWider ? "2.4:1" : "4:3",
                screen.width, screen.height);
    std::fflush(stdout);
    return screen;
}

// Asked by a signal to end, as a system that shuts down asks, the game saves and ends at once. Closing the
// sound device and the window would take most of the time, and the end of the process does that anyway.
[[noreturn]] void saveAndEnd() {
    Store::shared().flush();
    std::fflush(stdout);  // and no other stream, which a device that hangs may hold
    std::_Exit(EXIT_SUCCESS);
}

// Until the player closes the window, unless a signal ends the game first.
bool launchAndPlay(Application& app, Window& window, Size screen) {
    const QuitSignals quitSignals;
    Folders::openSavedProgress();
    audio().openDevice();
    mainLoop().setView({Title, screen});
    const bool isLaunched = app.onLaunched();
    if (isLaunched) EventLoop(app, window).run();
    if (quitSignals.haveArrived()) saveAndEnd();
    return isLaunched;
}

bool play(Size asked) {
    std::setlocale(LC_ALL, "C");  // Java has switched to the player's, in which 0.5 may read as 0
    Application& app = *Application::current();
    if (!Folders::findResources()) return false;
    const Size screen = screenFor(asked);
    const auto window = Window::open(Title, asked, app.surfaceFormat());
    if (!window) return false;

    const bool isLaunched = launchAndPlay(app, *window, screen);
    // From here on a signal ends the game at once, however long closing would take.
    LOG_TAGGED("host", "the game closes");
    mainLoop().shutDown();
    audio().closeDevice();
    return isLaunched;
}

}  // namespace

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    javaVm = machine;
    GameApp::start();
    return JNI_VERSION_1_4;
}

extern "C" JNIEXPORT jboolean Java_quillmoor_Quillmoor_run(JNIEnv*, jclass, jint width, jint height) {
    return play({static_cast<float>(width), static_cast<float>(height)});
}
