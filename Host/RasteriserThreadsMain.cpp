// Prints the rasteriser threads that suit the game's window on the display at hand, with the cores that this
// process may use, for play.sh to set before Java starts: rasteriser_threads [--size WxH]
// It takes the game's options. At one that the game would refuse for its form it prints nothing and exits
// with 2, and the game says why as it starts.

#include <cstdio>

#include "Host/ScreenSize.h"
#include "Host/SuitedThreads.h"

int main(int argc, char** argv) {
    const auto screen = host::readScreenOptions({argv + 1, argv + argc});
    if (!screen) return 2;
    std::printf("%d\n", host::rasteriserThreads::suitedToWindow(*screen));
}
