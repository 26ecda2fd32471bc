#pragma once

#include "Tests/Support/Process.h"

struct _XDisplay;

// An X display of the test's own, without a window manager, on which the game's window is the only one.
class Desktop {
public:
    Desktop();
    ~Desktop();

    // For the environment of a program that is to appear here.
    std::string setting() const { return "DISPLAY=" + name; }

    // In pixels from the top left corner of the game's window.
    void click(int x, int y) const;
    void resizeWindow(int width, int height) const;
    void setWindowFocused(bool isFocused) const;
    // As a window manager marks a window that it has minimised, and then restored.
    void setWindowMinimised(bool isMinimised) const;
    // As its close button would.
    void closeWindow() const;
    // The class under which the desktop lists the game's window.
    std::string windowClass() const;
    // The number of different colours in that part of the window.
    int countColors(int x, int y, int width, int height) const;

private:
    Strings xdotool(Strings words) const;
    std::string window() const;

    Process server;
    std::string name;
    _XDisplay* display = nullptr;
};
