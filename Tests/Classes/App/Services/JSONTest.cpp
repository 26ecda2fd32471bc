#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "Classes/App/Services/JSONLoad.h"
#include "Classes/App/Services/JSONUtils.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Store.h"
#include "Tests/Support/LogRecord.h"
#include "Tests/Support/TempFolder.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using testing::ElementsAre;
using namespace std::string_literals;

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
    const std::string large = "[" + std::string(199, 'x') + std::string(1 << 20, 'y');
    for (const std::string& text : {""s, "{} {}"s, "null"s, "true"s, "7"s, large})
        EXPECT_EQ(json.valueFromString(text), Value());
    // A text that cannot be parsed, of any size, is shown by its start.
    EXPECT_THAT(
        log.diagnostics,
        ElementsAre("=======Cannot parse json string of 0 bytes: ",
                    "=======Cannot parse json string of 5 bytes: {} {}", "=======Unknown json type: 2",
                    "=======Unknown json type: 6",
                    "=======Cannot parse json string of 1048776 bytes: " + large.substr(0, 200) + "..."));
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

// Texts that damage or a hand edit could leave in saved progress or a stage file. Those that are JSON are
// objects of plain values, which saved progress may hold as well as a stage file.
std::string member(const std::string& text) { return R"({"a": ")" + text + R"("})"; }

const std::string NotJson[] = {
    // bytes that are no UTF-8, in a string
    member("\xFF"),
    member("\xFE"),
    member("\x80"),
    member("a\xBF"),
    // overlong forms
    member("\xC0\xAF"),
    member("\xC1\xBF"),
    member("\xE0\x80\xAF"),
    member("\xE0\x9F\xBF"),
    member("\xF0\x80\x80\xAF"),
    member("\xF0\x8F\xBF\xBF"),
    // surrogates in UTF-8, alone or paired
    member("\xED\xA0\x80"),
    member("\xED\xBF\xBF"),
    member("\xED\xA0\xBD\xED\xB8\x80"),
    // beyond U+10FFFF, and the five- and six-byte forms
    member("\xF4\x90\x80\x80"),
    member("\xF7\xBF\xBF\xBF"),
    member("\xF8\x88\x80\x80\x80"),
    member("\xFC\x84\x80\x80\x80\x80"),
    // sequences cut short or broken off
    member("\xC3"),
    member("\xE2\x82"),
    member("\xF0\x9F\x98"),
    member("\xE2\x28\xA1"),
    member("\xF0\x9F\x98 "),
    // what a string must escape
    member("a\0b"s),
    member("\x1F"),
    member("\t"),
    member("\n"),
    // escapes of half a surrogate pair, and broken escapes
    member("\\udc00"),
    member("\\ud800"),
    member("\\ud800x"),
    member("\\ud800\\u0041"),
    member("\\udc00\\ud800"),
    member("\\ud800\\ud800"),
    member("\\x41"),
    member("\\u12"),
    member("\\U0041"),
    member("\\"),
    // the same in a member's name
    "{\"\xFF\": 1}",
    "{\"\\udfff\": 1}",
    "{\"\xED\xA0\x80\": 1}",
    "{\"\xC0\xAF\": 1}",
    // byte-order marks cut short, doubled, or of another encoding
    "\xEF\xBB{}",
    "\xEF{}",
    "\xBB\xBF{}",
    "\xEF\xBB\xBF\xEF\xBB\xBF{}",
    "\xFE\xFF{}",
    "\xEF\xBB\xBF",
    // a NUL byte anywhere, and spaces that JSON does not count as such
    "{}\0"s,
    "{\"a\": 1}\0{\"b\": 2}"s,
    "\0{}"s,
    "{\"a\":\0 1}"s,
    "\xC2\xA0{}",
    "{}\x0B",
    "{}\x0C",
    "",
    " ",
    // structure
    R"({"a": 1,})",
    R"({, "a": 1})",
    R"({"a": 1 "b": 2})",
    R"({"a" 1})",
    "{'a': 1}",
    "{a: 1}",
    R"({"a": 1}})",
    R"({"a": 1)",
    R"({"a": "x})",
    R"({"a": 1} x)",
    "{} {}",
    R"({"a": 1}/**/)",
    R"({"a": 1}//)",
    R"({"a": 1}#)",
    // numbers and words that JSON does not have
    R"({"a": 01})",
    R"({"a": .5})",
    R"({"a": 1.})",
    R"({"a": +1})",
    R"({"a": 1e})",
    R"({"a": 1e400-5})",
    R"({"a": 1e400.5})",
    R"({"a": [1e400, 1e400 1]})",
    R"({"a": 1)" + std::string(400, '0') + ".}",
    R"({"a": 1)" + std::string(400, '0') + ".e5}",
    R"({"a": -})",
    R"({"a": 0x10})",
    R"({"a": NaN})",
    R"({"a": Infinity})",
    R"({"a": -Infinity})",
    R"({"a": tru})",
    R"({"a": True})",
};

const std::string Json[] = {
    "{}",
    " \t\r\n{ }\n",
    "\xEF\xBB\xBF{}",
    // the first and last character of every length, and those around the surrogates
    member("\x7F"),
    member("\xC2\x80"),
    member("\xDF\xBF"),
    member("\xE0\xA0\x80"),
    member("\xED\x9F\xBF"),
    member("\xEE\x80\x80"),
    member("\xEF\xBF\xBF"),
    member("\xF0\x90\x80\x80"),
    member("\xF4\x8F\xBF\xBF"),
    member("\xEF\xBB\xBF"),
    member("\xE2\x80\xA8"),
    // escapes
    member("\\ud83d\\ude00"),
    member("\\uDBFF\\uDFFF"),
    member("\\u0000"),
    member(R"(\"\\\/\b\f\n\r\t)"),
    member("\\uFFFF"),
    "{\"\xE9\xA2\xA8\": 1}",
    R"({"": 0})",
    // numbers, truth and repeated names
    R"({"a": -0})",
    R"({"a": -1.5e-3})",
    R"({"a": 1E+2})",
    R"({"a": 2147483648})",
    R"({"a": -2147483648})",
    R"({"a": true, "b": false})",
    R"({"a": 1, "a": 2})",
};

// Whether the text is an object that names a member more than once.
bool repeatsAName(const std::string& text) {
    rapidjson::Document document;
    if (document.Parse(text.data(), text.size()).HasParseError() || !document.IsObject()) return false;
    std::set<std::string> names;
    for (const auto& member : document.GetObject())
        if (!names.emplace(member.name.GetString(), member.name.GetStringLength()).second) return true;
    return false;
}

std::string shown(const std::string& text) {
    std::string escaped;
    for (const unsigned char c : text)
        escaped += c < 0x20 || c >= 0x7F ? engine::format("\\x%02X", c) : std::string(1, c);
    return escaped;
}

class BothRoads : public testing::Test {
protected:
    // The store that reads the text as saved progress.
    engine::Store progress(const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
        return engine::Store(file);
    }

    const TempFolder folder;
    const engine::Files::Path file = folder / "progress.json";
};

TEST_F(BothRoads, EveryTextThatIsNotJsonIsRefusedAndSetAsideWhole) {
    const engine::Files::Path aside = file.string() + ".damaged-1";
    for (const std::string& text : NotJson) {
        LogRecord log;
        EXPECT_EQ(json.valueFromString(text), Value()) << "stage: " << shown(text);
        EXPECT_EQ(progress(text).get("a", "none"), Value("none")) << "progress: " << shown(text);
        EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("kept as " + aside.string()))) << shown(text);
        EXPECT_EQ(engine::Files::read(aside), text);
        std::filesystem::remove(aside);
    }
}

TEST_F(BothRoads, EveryJsonTextIsReadAndSavedBackTheSame) {
    for (const std::string& text : Json) {
        const Value stage = json.valueFromString(text);
        EXPECT_EQ(stage.kind(), Value::Kind::Map) << shown(text);
        const LogRecord log;
        const engine::Store store = progress(text);
        EXPECT_EQ(log.errors.size(), repeatsAName(text)) << shown(text);
        ASSERT_TRUE(store.flush());
        const Value saved = store.get("a", "none");
        EXPECT_EQ(engine::Store(file).get("a", "none"), saved) << shown(text);
        EXPECT_EQ(stage.asMap().contains("a"), saved != Value("none")) << shown(text);
    }
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1"));
    EXPECT_EQ(progress(member("\\ud83d\\ude00")).get("a", {}), Value("\xF0\x9F\x98\x80"));
    EXPECT_EQ(json.valueFromString("\xEF\xBB\xBF" + member("\xF4\x8F\xBF\xBF")),
              Value(ValueMap{{"a", "\xF4\x8F\xBF\xBF"}}));
}

}  // namespace
