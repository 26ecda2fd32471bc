#include "Engine/Core/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include "Engine/Core/Utf8.h"

namespace engine {
namespace {

// Iterative, so that deep nesting cannot exhaust the stack. Numbers come as their text, so that each reads
// the same whatever the parser itself would make of it.
constexpr unsigned ParseFlags = rapidjson::kParseValidateEncodingFlag | rapidjson::kParseIterativeFlag |
                                rapidjson::kParseNumbersAsStringsFlag;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Whether a number beyond a double's range lies beyond it on the large side, as 1e400 does, rather than on
// the small, as 1e-400 does: whether its first digit that is not 0 stands for a power of ten of 0 or more.
bool isLarge(std::string_view number) {
    const std::size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    const std::string_view digits = number.substr(0, exponentAt);
    const auto point = static_cast<std::int64_t>(std::min(digits.find('.'), digits.size()));
    // There is one, as a number whose digits are all 0 is 0 however it is written.
    const auto first = static_cast<std::int64_t>(digits.find_first_of("123456789"));
    const std::int64_t power = first < point ? point - first - 1 : point - first;

    std::string_view exponent = number.substr(std::min(exponentAt + 1, number.size()));
    if (exponent.starts_with('+')) exponent.remove_prefix(1);
    std::int64_t tens = 0;
    const auto read = std::from_chars(exponent.data(), exponent.data() + exponent.size(), tens);
    if (read.ec == std::errc::result_out_of_range) return !exponent.starts_with('-');
    return tens >= -power;
}

// Beyond a double's range, the infinity of the number's sign where it is large, and 0 where it is small.
double realOf(std::string_view number) {
    double value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc()) return value;
    const double magnitude = isLarge(number) ? std::numeric_limits<double>::infinity() : 0;
    return number.starts_with('-') ? -magnitude : magnitude;
}

// Hands what the parser finds on to the document, with each number read from its text, but stops at a string
// that is not UTF-8 and, unless such numbers read as infinite, at a number beyond a double's range. The
// parser checks the bytes of the text, yet lets an escape spell a lone half of a surrogate pair.
class CheckedValues {
public:
    using Ch = char;
    using StandIns = std::map<std::size_t, std::string_view>;

    CheckedValues(rapidjson::Document& document, const rapidjson::MemoryStream& stream, HugeNumbers huge,
                  const StandIns& standIns)
        : document(document), stream(stream), huge(huge), standIns(standIns) {}

    bool Null() { return document.Null(); }
    bool Bool(bool value) { return document.Bool(value); }
    // Named by the parser, which with numbers as their text hands each of them to RawNumber instead.
    bool Int(int value) { return document.Int(value); }
    bool Uint(unsigned value) { return document.Uint(value); }
    bool Int64(std::int64_t value) { return document.Int64(value); }
    bool Uint64(std::uint64_t value) { return document.Uint64(value); }
    bool Double(double value) { return document.Double(value); }
    // Whole numbers within 64 bits stay whole, so that they can be written back as they were.
    bool RawNumber(const Ch* text, rapidjson::SizeType length, bool) {
        std::string_view number(text, length);
        if (const auto standIn = standIns.find(stream.Tell() - length); standIn != standIns.end())
            number = standIn->second;
        const char* const end = number.data() + number.size();
        if (number.find_first_of(".eE") == std::string_view::npos) {
            std::int64_t whole = 0;
            if (std::from_chars(number.data(), end, whole).ec == std::errc()) return document.Int64(whole);
            std::uint64_t positive = 0;
            if (std::from_chars(number.data(), end, positive).ec == std::errc())
                return document.Uint64(positive);
        }
        const double value = realOf(number);
        return (std::isfinite(value) || huge == HugeNumbers::Infinite) && document.Double(value);
    }
    bool String(const Ch* text, rapidjson::SizeType length, bool copy) {
        return isUtf8({text, length}) && document.String(text, length, copy);
    }
    bool Key(const Ch* text, rapidjson::SizeType length, bool copy) {
        return isUtf8({text, length}) && document.Key(text, length, copy);
    }
    bool StartObject() { return document.StartObject(); }
    bool EndObject(rapidjson::SizeType count) { return document.EndObject(count); }
    bool StartArray() { return document.StartArray(); }
    bool EndArray(rapidjson::SizeType count) { return document.EndArray(count); }

private:
    rapidjson::Document& document;
    const rapidjson::MemoryStream& stream;
    const HugeNumbers huge;
    const StandIns& standIns;
};

// Fills a document from the text, for GenericDocument::Populate. Where the parser refuses a number as too
// large, it reads a stand-in of the same length in its place, which the document takes for that number.
class Parsing {
public:
    Parsing(std::string_view text, HugeNumbers huge) : text(text), shown(text), huge(huge) {}

    bool operator()(rapidjson::Document& document) {
        rapidjson::MemoryStream stream(shown.data(), shown.size());
        CheckedValues values(document, stream, huge, standIns);
        isParsed = parse(stream, values);
        return isParsed;
    }

    // False where a number that the parser refuses is no number that JSON allows, or there are too many.
    bool standInForNumbersTooLarge() {
        for (int count = 0; result.Code() == rapidjson::kParseErrorNumberTooBig; ++count) {
            if (count == MostNumbersTooLargeToParse || !standInAt(result.Offset())) return false;
            rapidjson::MemoryStream stream(shown.data(), shown.size());
            rapidjson::BaseReaderHandler<> ignored;
            parse(stream, ignored);
        }
        return true;
    }

    bool isParsed = false;
    rapidjson::ParseResult result;

private:
    template <class Handler>
    bool parse(rapidjson::MemoryStream& stream, Handler& handler) {
        rapidjson::Reader reader;
        result = reader.Parse<ParseFlags>(stream, handler);
        // The parser takes a NUL byte for the end of the text, so it must have read every byte.
        return !result.IsError() && stream.Tell() == shown.size();
    }

    // The parser has read the text up to the number and its digits as far as they fit. A double reads on to
    // the number's end as JSON does, but takes a point that no digit follows, which JSON does not.
    bool standInAt(std::size_t at) {
        double ignored = 0;
        const char* const end = std::from_chars(text.data() + at, text.data() + text.size(), ignored).ptr;
        const std::string_view number(text.data() + at, end - text.data() - at);
        const std::size_t point = number.find('.');
        const bool isPointBare =
            point != std::string_view::npos && number.find_first_of("0123456789", point + 1) != point + 1;
        if (number.empty() || isPointBare) return false;
        if (standIns.empty()) withStandIns = text;
        withStandIns.replace(at, number.size(), "0" + std::string(number.size() - 1, ' '));
        shown = withStandIns;
        standIns[at] = number;
        return true;
    }

    const std::string_view text;
    std::string withStandIns;
    std::string_view shown;
    const HugeNumbers huge;
    CheckedValues::StandIns standIns;
};

}  // namespace

bool parseJson(rapidjson::Document& document, std::string_view text, HugeNumbers huge) {
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    Parsing parsing(text, huge);
    document.Populate(parsing);
    if (parsing.isParsed) return true;
    // Looked for only in a text that the parser refused, which is rare.
    if (huge == HugeNumbers::Refused || !parsing.standInForNumbersTooLarge()) return false;
    document.Populate(parsing);
    return parsing.isParsed;
}

}  // namespace engine
