/*
 * Runs commands in child processes and watches them from outside. The child becomes the command,
 * with a bare environment and its output in a file in its own home; the parent polls that file and
 * the child's status up to a deadline. Destruction kills the child and collects it. Other helpers
 * run part of a test as Nobody, or give the id of a process that has ended.
 */
#include "Tests/Support/Process.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr const char* OutputFile = "output";

[[noreturn]] void become(Strings words, const std::filesystem::path& home) {
    // Has the kernel kill this process when its parent dies, so a crashed test run leaves none
    // behind. The setting outlasts execvp.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Both streams append to one file. This descriptor closes at execvp, while the copies from
    // dup2 stay open.
    const int output = open((home / OutputFile).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);

    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (chdir(home.c_str()) == 0) execvp(arguments[0], arguments.data());
    // Reached when the folder or the command cannot be entered or run; 127 is also the shell's
    // code for a command not found.
    _exit(127);
}

}  // namespace

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

bool mayActAsAnotherUser() { return geteuid() == 0; }

std::filesystem::path nobodysHome() {
    const passwd* account = getpwuid(Nobody);
    if (!account) throw std::runtime_error("the system has no account for Nobody");
    return account->pw_dir;
}

bool passesAsNobody(const std::function<void()>& part) {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) {
        // The groups must go first: after setuid the process may no longer change them.
        if (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0) _exit(2);
        // Unwound into the test framework, this process would run the rest of the tests as Nobody.
        bool hasThrown = true;
        try {
            part();
            hasThrown = false;
        } catch (const std::exception& exception) {
            std::fprintf(stderr, "the part run as Nobody threw: %s\n", exception.what());
        } catch (...) {
            std::fputs("the part run as Nobody threw\n", stderr);
        }
        // _exit does not flush the stdio buffers, so this has to.
        std::fflush(stdout);
        // A failure that the test had noted before the fork was copied into this process, and
        // counts here too.
        _exit(hasThrown || testing::Test::HasFailure());
    }
    // If waitpid fails, -1 stays, which does not read as a normal exit.
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

pid_t endedGame() {
    const pid_t ended = fork();
    if (ended < 0) throw std::runtime_error("cannot start a process");
    if (ended == 0) _exit(0);
    // Once collected, the id belongs to no process until the system gives it out again.
    waitpid(ended, nullptr, 0);
    return ended;
}

Process::Process(const Strings& command, const Strings& settings) {
    // The settings follow PATH and HOME, so they can replace them; env takes the first word
    // without "=" as the command.
    Strings words{"env", "-i", std::string("PATH=") + std::getenv("PATH"), "HOME=" + home.path.string()};
    words.insert(words.end(), settings.begin(), settings.end());
    words.insert(words.end(), command.begin(), command.end());
    id = fork();
    if (id < 0) throw std::runtime_error("cannot start " + command.front());
    if (id == 0) become(words, home.path);
}

Process::~Process() {
    signal(SIGKILL);
    exitStatus();
}

bool Process::isRunning() {
    // After the child is collected, waitpid must not be asked again, so status is tested first. A
    // child killed by signal 9 gives 128 + 9 = 137.
    if (int report; !status && waitpid(id, &report, WNOHANG) == id) {
        status = WIFEXITED(report) ? WEXITSTATUS(report) : 128 + WTERMSIG(report);
    }
    return !status;
}

void Process::signal(int number) {
    // Asking first keeps the signal from an id that has been collected and may be in use again.
    if (isRunning()) kill(id, number);
}

int Process::exitStatus() {
    // Gives -1 if the process still runs after the 90 seconds.
    eventually([this] { return !isRunning(); });
    return status.value_or(-1);
}

Strings Process::output() const {
    std::ifstream file(home / OutputFile);
    Strings lines;
    // A last line without its newline meets the end of the file and is left out, as it may be half
    // written.
    for (std::string line; std::getline(file, line) && !file.eof();) lines.push_back(line);
    return lines;
}

int Process::countLines(const std::string& line) const { return std::ranges::count(output(), line); }

bool Process::awaitLine(const std::string& line, int times) {
    eventually([&] { return countLines(line) >= times || !isRunning(); });
    // Counted again, since lines may have come between the last count and the end of the process.
    return countLines(line) >= times;
}
