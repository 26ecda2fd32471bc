#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Tests/Support/TempFolder.h"

using Strings = std::vector<std::string>;

// False when the condition has not come true after a wait that is long even for a busy machine.
bool eventually(const std::function<bool()>& condition);

// The user and group that own nothing on the system.
constexpr uid_t Nobody = 65534;
// The home folder that the system's accounts give Nobody, which is usually one that is not there.
std::filesystem::path nobodysHome();

// Whether the test may make files of another user and run as one: only the system's owner may.
bool mayActAsAnotherUser();

// Runs the part of a test in a process of its own as Nobody, and tells whether it passed there. Only the
// system's owner can start one. A failure in it is written out as any other is, and an exception from it is
// one: it ends that process.
bool passesAsNobody(const std::function<void()>& part);

// A process that has ended, whose number no process has yet, as a game's that left files behind.
pid_t endedGame();

// A program that runs in an empty folder, which is also its home, with none of the test's environment but
// the PATH. It is killed if it outlives this object or the test.
class Process {
public:
    // Each setting reads "NAME=value".
    explicit Process(const Strings& command, const Strings& settings = {});
    Process(const Process&) = delete;
    ~Process();

    bool isRunning();
    void signal(int number);
    // Waits for the end. As in a shell, death by a signal is 128 plus its number; -1 if it runs on.
    int exitStatus();

    // The whole lines of stdout and stderr so far.
    Strings output() const;
    int countLines(const std::string& line) const;
    bool awaitLine(const std::string& line, int times = 1);

    const TempFolder home;

private:
    pid_t id;
    std::optional<int> status;
};
