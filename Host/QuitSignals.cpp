#include "Host/QuitSignals.h"

#include <SDL.h>
#include <semaphore.h>

#include <atomic>
#include <csignal>

namespace host {
namespace {

constexpr int Signals[] = {SIGINT, SIGTERM};

// Posting a semaphore is one of the few things that a signal handler may do.
sem_t signalled;
std::atomic<bool> hasArrived = false;
static_assert(std::atomic<bool>::is_always_lock_free, "read and written by a signal handler");

void askToQuitWhenSignalled() {
    while (sem_wait(&signalled) != 0) continue;
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

void answer(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    for (const int signal : Signals) sigaction(signal, &action, nullptr);
}

// Once only: should the game not end soon enough, as when a frame hangs, a second signal ends it.
void askToQuit(int) {
    answer(SIG_DFL);
    hasArrived = true;
    sem_post(&signalled);
}

}  // namespace

QuitSignals::QuitSignals() {
    hasArrived = false;
    sem_init(&signalled, 0, 0);
    messenger = std::thread(askToQuitWhenSignalled);
    answer(askToQuit);
}

bool QuitSignals::haveArrived() const { return hasArrived; }

QuitSignals::~QuitSignals() {
    answer(SIG_DFL);
    sem_post(&signalled);
    messenger.join();
}

}  // namespace host
