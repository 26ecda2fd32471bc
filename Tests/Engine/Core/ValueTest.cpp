/*
 * Checks what a Value of each listed kind gives as int, float and bool, one table row per value.
 */
#include "Engine/Core/Value.h"

#include <gtest/gtest.h>

#include <climits>

using namespace engine;

TEST(Value, ConvertsToThePlainKindThatIsAskedFor) {
    struct Case {
        Value value;
        int asInt;
        float asFloat;
        bool asBool;
    };
    // Text is read up to where the number ends, so "1e2" gives 1 as int but 100 as float; numbers
    // beyond the range of int clamp to its limits.
    const Case cases[] = {
        {-2.75, -2, -2.75f, true},
        {0.5f, 0, 0.5f, true},
        {1e30, INT_MAX, 1e30f, true},
        {true, 1, 1, true},
        {" -12.5 apples", -12, -12.5f, true},
        {"1e2", 1, 100, true},
        {"-99999999999", INT_MIN, -99999999999.f, true},
        {"0", 0, 0, false},
        {"false", 0, 0, false},
        {"", 0, 0, true},
        {ValueVector{1, 2}, 0, 0, false},
        {Value(), 0, 0, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        EXPECT_EQ(each.value.asInt(), each.asInt);
        EXPECT_EQ(each.value.asFloat(), each.asFloat);
        EXPECT_EQ(each.value.asBool(), each.asBool);
    }
}
