// Prints the rasteriser threads that suit the game's window on the display at hand, with the cores that this
// process may use, for play.sh to set before Java starts: rasteriser_threads [--size WxH]
// It takes the game's options and reads only the size; the game itself refuses a bad option.

#include <cstdio>
#include <cstring>

#include "Engine/Loop/MainLoop.h"
#include "Host/ScreenSize.h"
#include "Host/SuitedThreads.h"

int main(int argc, char** argv) {
    engine::Size screen = engine::DefaultFrameSize;
    constexpr const char* Joined = "--size=";
    for (int i = 1; i < argc; ++i) {
        const char* size = nullptr;
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            size = argv[++i];
        } else if (std::strncmp(argv[i], Joined, std::strlen(Joined)) == 0) {
            size = argv[i] + std::strlen(Joined);
        }
        if (size) screen = host::readScreenSize(size).value_or(screen);
    }
    std::printf("%d\n", host::rasteriserThreads::suitedToWindow(screen));
}
