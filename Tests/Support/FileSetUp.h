#pragma once

#include <sys/stat.h>

#include <chrono>
#include <filesystem>

// What may stand where the game looks for a regular file, made in a folder for as long as this lives: a named
// pipe with no reader or writer, a socket that listens, and a folder. Each comes with its kind, as the game
// names it.
class SpecialFiles {
public:
    explicit SpecialFiles(const std::filesystem::path& folder);
    SpecialFiles(const SpecialFiles&) = delete;
    ~SpecialFiles();

    struct File {
        std::filesystem::path path;
        const char* kind;
    };
    const File pipe, socket, folder;
    // One that the system makes.
    const File device{"/dev/zero", "a character device"};

private:
    int listener = -1;
};

// A named pipe there, or the test fails.
void makePipe(const std::filesystem::path& at);

// As if the file, or whatever stands there, had last been changed that long ago.
void makeOlder(const std::filesystem::path& at, std::chrono::seconds age);

// While it lives, the process makes files with the permissions that the mask leaves, as a player's shell
// sets.
class Umask {
public:
    explicit Umask(mode_t mask) : old(umask(mask)) {}
    Umask(const Umask&) = delete;
    ~Umask() { umask(old); }

private:
    const mode_t old;
};

// The permission bits of what stands there, or of what a link there leads to.
mode_t permissionsOf(const std::filesystem::path& at);
