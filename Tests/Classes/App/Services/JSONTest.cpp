#include <rapidjson/document.h>

#include "Classes/App/Services/JSONLoad.h"
#include "Classes/App/Services/JSONUtils.h"
#include "Tests/Support/LogRecord.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using testing::ElementsAre;

namespace {

const JSONUtils json;

TEST(JSON, KeepsKindsAndNestingAndDropsNulls) {
    const Value read = json.valueFromString(
        R"( {"a": null, "b": [1, null, 1.0, 2147483648, {"c": true}], "d": "x\u0000y"} )");
    const ValueVector list{1, 1.0, 2147483648.0, ValueMap{{"c", true}}};
    EXPECT_EQ(read, Value(ValueMap{{"b", list}, {"d", "x"}}));
}

TEST(JSON, AnythingButAnObjectOrAnArrayGivesNoValue) {
    LogRecord log;
    for (const char* text : {"", "{} {}", "null", "true", "7"})
        EXPECT_EQ(json.valueFromString(text), Value());
    EXPECT_THAT(log.diagnostics,
                ElementsAre("=======Cannot parse json string: ", "=======Cannot parse json string: {} {}",
                            "=======Unknown json type: 2", "=======Unknown json type: 6"));
}

TEST(JSON, NestingIsLimitedButBracketsInStringsDoNotCount) {
    for (const auto& [depth, parses] : {std::pair{512, true}, {513, false}, {1'000'000, false}}) {
        const std::string text = std::string(depth, '[') + R"("\"[[[")" + std::string(depth, ']');
        EXPECT_EQ(json.valueFromString(text).kind() == Value::Kind::Vector, parses) << depth;
    }
}

TEST(JSON, WhatIsWrittenReadsBackWhateverItsStringsHold) {
    const Value value = ValueMap{{"a\"b", ValueVector{"line\n\\", 2.5, -3, false, ValueMap{}}}};
    EXPECT_EQ(json.valueFromString(json.JSONStringFromValue(value)), value);
    EXPECT_EQ(json.JSONStringFromArray({0.1f, Value(), 1.0 / 3}), "[0.1,0.3333333333333333]");

    const ValueVector parameters{0.5f, ValueVector{1}, "\"", ValueMap{{"k", ValueVector{1}}}};
    EXPECT_EQ(json.JSONStringFromParamsArray(&parameters), R"([0.500000,"\"",{"k":[1]}])");
    EXPECT_EQ(json.JSONStringFromParamsDictionary(nullptr), "");
}

TEST(JSON, TypedLoadersSkipOrRefuseOtherKinds) {
    rapidjson::Document object;
    ASSERT_TRUE(
        json.parseJSONFromString(object, R"({"mixed": [1, 2.5, "x"], "reals": [0.5], "text": " 42nd"})"));
    LogRecord log;
    EXPECT_THAT(JSONLoad::loadArrayFloat(object, "mixed"), ElementsAre(1, 2.5));
    EXPECT_THAT(JSONLoad::loadArray_String(object, "mixed"), ElementsAre(Value("x")));
    EXPECT_EQ(JSONLoad::loadInt(object, "text"), 42);
    EXPECT_FALSE(JSONLoad::loadBool(object, "absent"));
    EXPECT_THAT(log.diagnostics, testing::IsSupersetOf({"Load mixed at 2 error", "load absent error"}));

    EXPECT_THAT(json.vectorIntFromJSON(object["mixed"]), ElementsAre());
    EXPECT_THAT(json.vectorDoubleFromJSON(object["reals"]), ElementsAre(0.5));
}

}  // namespace
