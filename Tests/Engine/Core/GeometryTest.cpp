/*
 * Checks the arithmetic of boxes given as an origin and a size. One table runs each pair through
 * intersects, sharesAreaWith, overlap and unite, and asks the two yes-or-no questions both ways
 * round, since the order of the boxes must not matter.
 */
#include "Engine/Core/Geometry.h"

#include <gtest/gtest.h>

using namespace engine;

// A box from 0 to 10 each way, against others that lie apart, meet it or share some of it.
TEST(Rect, BoxesThatMeetAtAnEdgeIntersectButShareNoArea) {
    const Rect box{{0, 0}, {10, 10}};
    const struct {
        const char* name;
        Rect other;
        bool intersects;
        bool sharesArea;
        Rect overlap;
    } cases[] = {
        {"apart", {{20, 0}, {10, 10}}, false, false, {{20, 0}, {0, 10}}},
        {"at an edge", {{10, 2}, {10, 5}}, true, false, {{10, 2}, {0, 5}}},
        {"at a corner", {{-5, 10}, {5, 5}}, true, false, {{0, 10}, {0, 0}}},
        {"across it", {{5, -5}, {10, 10}}, true, true, {{5, 0}, {5, 5}}},
        {"inside it", {{2, 2}, {3, 3}}, true, true, {{2, 2}, {3, 3}}},
    };
    for (const auto& [name, other, intersects, sharesArea, overlap] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(box.intersects(other), intersects);
        EXPECT_EQ(other.intersects(box), intersects);
        EXPECT_EQ(box.sharesAreaWith(other), sharesArea);
        EXPECT_EQ(other.sharesAreaWith(box), sharesArea);
        EXPECT_EQ(engine::overlap(box, other), overlap);
        EXPECT_TRUE(unite(box, other).covers(box) && unite(box, other).covers(other));
    }
    // x runs from 0 to 20 + 10 = 30 and y from -5 to 10, which gives a size of 30 by 15.
    EXPECT_EQ(unite(box, {{20, -5}, {10, 10}}), (Rect{{0, -5}, {30, 15}}));
    EXPECT_TRUE(box.covers(box));
    // Starts inside but reaches x = 12, past the edge at 10.
    EXPECT_FALSE(box.covers({{2, 2}, {10, 3}}));
}
