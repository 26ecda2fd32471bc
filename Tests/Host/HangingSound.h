#pragma once

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "Tests/Support/Process.h"

// Sound recorded into a pipe that is never read, as into a device that hangs: once the pipe is full, the
// game's sound thread waits for ever, and so would closing the sound device.
class HangingSound {
public:
    HangingSound() {
        if (mkfifo(pipePath().c_str(), 0600) != 0) throw std::runtime_error("cannot make a pipe");
        reader = open(pipePath().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        room = reader < 0 ? -1 : fcntl(reader, F_SETPIPE_SZ, 4096);
        if (room <= 0) throw std::runtime_error("cannot open the pipe");
    }
    HangingSound(const HangingSound&) = delete;
    ~HangingSound() { close(reader); }

    // For the environment of the game.
    Strings settings() const { return {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + pipePath().string()}; }
    bool awaitHang() const {
        return eventually([this] {
            int waiting = 0;
            return ioctl(reader, FIONREAD, &waiting) == 0 && waiting >= room;
        });
    }

private:
    std::filesystem::path pipePath() const { return folder / "sound"; }

    const TempFolder folder;
    int reader = -1;
    int room = 0;
};
