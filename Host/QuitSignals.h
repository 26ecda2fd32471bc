#pragma once

#include <thread>

namespace host {

// While it lives, SIGINT and SIGTERM close the window. SDL's own handlers would not do: among Java's
// threads a signal rarely lands on the one that waits for events, which then sleeps on.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();

    bool haveArrived() const;

private:
    std::thread messenger;
};

}  // namespace host
