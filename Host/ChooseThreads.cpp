// Prints the rasteriser threads that suit the game's window on the display at hand, with the cores that this
// process may use, for play.sh to set before Java starts: rasteriser_threads [--size WxH]
// It takes the game's options and reads only the size; the game itself refuses a bad option.

#include <cstdio>
#include <cstring>
#include <string>

#include "Host/SuitedThreads.h"

namespace {

constexpr engine::Size DefaultScreen{1136, 640};

bool readSize(const char* text, engine::Size& size) {
    unsigned width = 0, height = 0;
    char end = 0;
    if (std::sscanf(text, "%ux%u%c", &width, &height, &end) != 2 || width == 0 || height == 0) return false;
    size = {float(width), float(height)};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Size screen = DefaultScreen;
    constexpr const char* Joined = "--size=";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            readSize(argv[++i], screen);
        } else if (std::strncmp(argv[i], Joined, std::strlen(Joined)) == 0) {
            readSize(argv[i] + std::strlen(Joined), screen);
        }
    }
    std::printf("%d\n", host::rasteriserThreads::suitedToWindow(screen));
}
