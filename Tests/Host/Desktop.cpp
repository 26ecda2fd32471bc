/*
 * Runs a virtual X server as a child process and acts on the game's window in it. The pointer and
 * the window's size go through xdotool, while focus, state, closing and pixels go through an Xlib
 * connection of its own. The window is searched for by its title at each call, so no id is kept
 * that could go stale.
 */
#include "Tests/Host/Desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <set>

using std::to_string;

// The server picks a free display, and prints its number when it is ready.
Desktop::Desktop()
    : server({"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 1600x900x24 2>/dev/null"}) {
    // Ends at once if the server dies, rather than waiting in vain for a number.
    eventually([this] { return !server.output().empty() || !server.isRunning(); });
    if (server.output().empty()) throw std::runtime_error("cannot start Xvfb");
    name = ":" + server.output().front();
    display = XOpenDisplay(name.c_str());
    if (!display) throw std::runtime_error("cannot open display " + name);
}

Desktop::~Desktop() {
    // Closed while the server still runs, as Xlib ends the whole process when it finds its
    // connection broken.
    XCloseDisplay(display);
    // The shell was replaced through `exec`, so the signal reaches the server itself.
    server.signal(SIGTERM);  // lets it remove its socket
    server.exitStatus();
}

Strings Desktop::xdotool(Strings words) const {
    words.insert(words.begin(), "xdotool");
    Process tool(words, {setting()});
    if (tool.exitStatus() != 0) throw std::runtime_error("xdotool " + words[1] + " failed");
    return tool.output();
}

// The anchors leave out windows that merely contain the name. The id is a decimal number, which
// `std::stoul` can read.
std::string Desktop::window() const { return xdotool({"search", "--name", "^Quillmoor$"}).at(0); }

std::string Desktop::windowClass() const {
    XClassHint hint{};
    if (!XGetClassHint(display, std::stoul(window()), &hint)) return "";
    // Copied first, as Xlib allocated both strings and they are freed below.
    const std::string name = hint.res_class ? hint.res_class : "";
    XFree(hint.res_name);
    XFree(hint.res_class);
    return name;
}

void Desktop::click(int x, int y) const {
    xdotool({"mousemove", "--window", window(), to_string(x), to_string(y), "click", "1"});
}

void Desktop::resizeWindow(int width, int height) const {
    xdotool({"windowsize", "--sync", window(), to_string(width), to_string(height)});
}

void Desktop::setWindowFocused(bool isFocused) const {
    // Without a window manager nobody else moves the focus. With None, key presses go to no
    // window.
    XSetInputFocus(display, isFocused ? std::stoul(window()) : None, RevertToNone, CurrentTime);
    XSync(display, False);
}

void Desktop::setWindowMinimised(bool isMinimised) const {
    Atom hidden = XInternAtom(display, "_NET_WM_STATE_HIDDEN", False);
    // For format 32 Xlib reads an array of longs, which an Atom is. A count of 0 leaves the
    // property empty, and so the window restored.
    XChangeProperty(display, std::stoul(window()), XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&hidden), isMinimised ? 1 : 0);
    XSync(display, False);
}

void Desktop::closeWindow() const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(window());
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = XInternAtom(display, "WM_DELETE_WINDOW", False);
    // An empty mask sends the event to the client that created the window, which then closes it by
    // itself.
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XSync(display, False);
}

int Desktop::countColors(int x, int y, int width, int height) const {
    // The part has to lie within the window, or the server answers with an error.
    XImage* image = XGetImage(display, std::stoul(window()), x, y, width, height, AllPlanes, ZPixmap);
    std::set<unsigned long> colors;
    // Looks at every second pixel each way: 2500 of a 100 by 100 part.
    for (int row = 0; row < height; row += 2) {
        for (int column = 0; column < width; column += 2) colors.insert(XGetPixel(image, column, row));
    }
    XDestroyImage(image);
    return colors.size();
}
