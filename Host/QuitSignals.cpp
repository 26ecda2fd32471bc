#include "Host/QuitSignals.h"

#include <SDL.h>
#include <semaphore.h>

#include <csignal>

namespace host {
namespace {

// Posting a semaphore is one of the few things that a signal handler may do.
sem_t signalled;
volatile std::sig_atomic_t hasArrived = false;

void askToQuitWhenSignalled() {
    while (sem_wait(&signalled) != 0) continue;
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

}  // namespace

QuitSignals::QuitSignals() {
    sem_init(&signalled, 0, 0);
    messenger = std::thread(askToQuitWhenSignalled);

    struct sigaction action {};
    action.sa_handler = [](int) {
        hasArrived = true;
        sem_post(&signalled);
    };
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

bool QuitSignals::haveArrived() const { return hasArrived; }

QuitSignals::~QuitSignals() {
    sem_post(&signalled);
    messenger.join();
}

}  // namespace host
