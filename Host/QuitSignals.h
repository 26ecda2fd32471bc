#pragma once

#include <thread>

namespace host {

// While it lives, the first SIGINT or SIGTERM closes the window. SDL's own handlers would not do: among
// Java's threads a signal rarely lands on the one that waits for events, which then sleeps on. After the
// first, and once this is gone, either signal ends the process as it would without the game.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();

    bool haveArrived() const;

private:
    std::thread messenger;
};

}  // namespace host
