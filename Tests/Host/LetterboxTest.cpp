#include "Host/Letterbox.h"

#include <gmock/gmock.h>

using engine::Rect;
using engine::Size;

TEST(Letterbox, PictureKeepsItsShapeBetweenEqualBars) {
    const std::pair<Size, Rect> cases[] = {
        {{1536, 640}, {{}, {1536, 640}}},         // the window of the widest screen
        {{2000, 640}, {{232, 0}, {1536, 640}}},   // a window made wider still
        {{1536, 1000}, {{0, 180}, {1536, 640}}},  // or taller
    };
    for (const auto& [frame, shown] : cases) EXPECT_EQ(host::letterbox({768, 320}, frame), shown);
}
