/*
 * Checks by table where a picture of fixed shape lies within a frame, and which size a requested
 * screen is given.
 */
#include "Host/Letterbox.h"

#include <gmock/gmock.h>

using engine::Rect;
using engine::Size;

TEST(Letterbox, PictureKeepsItsShapeBetweenEqualBars) {
    // The smaller of the two ratios sets the scale: 2000x640 gives min(2000 / 768, 640 / 320) = 2,
    // and half of the spare 464 is 232.
    const std::pair<Size, Rect> cases[] = {
        {{1536, 640}, {{}, {1536, 640}}},         // the window of the widest screen
        {{2000, 640}, {{232, 0}, {1536, 640}}},   // a window made wider still
        {{1536, 1000}, {{0, 180}, {1536, 640}}},  // or taller
    };
    for (const auto& [frame, shown] : cases) EXPECT_EQ(host::letterbox({768, 320}, frame), shown);
}

TEST(Letterbox, AScreenOfAnyShapeIsShownAtTheNearestOfTheGamesShapes) {
    // Too wide a screen loses width, as 1080 * 2.4 = 2592, and too narrow a one loses height, as
    // 1023 * 3 / 4 = 767.25 becomes 767.
    const std::pair<Size, Size> cases[] = {
        {{1136, 640}, {1136, 640}},                                  // as asked, from 4:3
        {{1024, 768}, {1024, 768}},                                  // to 2.4:1
        {{2592, 1080}, {2592, 1080}}, {{3840, 1080}, {2592, 1080}},  // 32:9
        {{2593, 1080}, {2592, 1080}}, {{1023, 768}, {1023, 767}},   {{1080, 1920}, {1080, 810}},  // upright
        {{1022, 768}, {1022, 766}},   {{3000, 1082}, {2596, 1082}},  // 766.5 and 2596.8 cut down
    };
    for (const auto& [asked, shown] : cases) EXPECT_EQ(host::acceptedScreen(asked), shown);
}
