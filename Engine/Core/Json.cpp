#include "Engine/Core/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <charconv>
#include <string>

#include "Engine/Core/Utf8.h"

namespace engine {
namespace {

// Iterative, so that deep nesting cannot exhaust the stack.
constexpr unsigned ParseFlags = rapidjson::kParseValidateEncodingFlag | rapidjson::kParseIterativeFlag;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Hands what the parser finds on to the document, but stops at a string that is not UTF-8. The parser checks
// the bytes of the text, yet lets an escape spell a lone half of a surrogate pair.
class CheckedStrings {
public:
    using Ch = char;

    explicit CheckedStrings(rapidjson::Document& document) : document(document) {}

    bool Null() { return document.Null(); }
    bool Bool(bool value) { return document.Bool(value); }
    bool Int(int value) { return document.Int(value); }
    bool Uint(unsigned value) { return document.Uint(value); }
    bool Int64(std::int64_t value) { return document.Int64(value); }
    bool Uint64(std::uint64_t value) { return document.Uint64(value); }
    bool Double(double value) { return document.Double(value); }
    bool RawNumber(const Ch* text, rapidjson::SizeType length, bool copy) {
        return document.RawNumber(text, length, copy);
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
};

// Fills a document from the text, for GenericDocument::Populate.
struct Parsing {
    bool operator()(rapidjson::Document& document) {
        rapidjson::MemoryStream stream(text.data(), text.size());
        CheckedStrings strings(document);
        rapidjson::Reader reader;
        // The parser takes a NUL byte for the end of the text, so it must have read every byte.
        isParsed = !reader.Parse<ParseFlags>(stream, strings).IsError() && stream.Tell() == text.size();
        return isParsed;
    }

    std::string_view text;
    bool isParsed = false;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the text is one number as JSON writes it.
bool isNumber(std::string_view text) {
    std::size_t at = text.starts_with('-');
    const auto digits = [&] {
        const std::size_t first = at;
        while (at < text.size() && isDigit(text[at])) ++at;
        return at > first;
    };
    const auto next = [&](std::string_view among) {
        if (at == text.size() || among.find(text[at]) == std::string_view::npos) return false;
        ++at;
        return true;
    };
    if (!next("0") && !digits()) return false;
    if (next(".") && !digits()) return false;
    if (next("eE") && (next("+-"), !digits())) return false;
    return at == text.size();
}

bool isRefusedAsTooLarge(std::string_view number) {
    rapidjson::MemoryStream stream(number.data(), number.size());
    rapidjson::BaseReaderHandler<> ignored;
    rapidjson::Reader reader;
    return reader.Parse<ParseFlags>(stream, ignored).Code() == rapidjson::kParseErrorNumberTooBig &&
           isNumber(number);
}

// What the parser reads in place of a number that it refuses as too large: the same as the shortest text,
// where that is in range, as 0e400 is; otherwise one that it reads as an infinity of the number's sign.
std::string readableNumber(std::string_view number) {
    constexpr std::string_view Infinite = "10e308";
    double value = 0;
    char digits[32];
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc())
        return {digits, std::to_chars(digits, std::end(digits), value).ptr};
    return (number.starts_with('-') ? "-" : "") + std::string(Infinite);
}

// The text with each number that the parser refuses as too large written as it would read.
std::string withHugeNumbersReadable(std::string_view text) {
    constexpr std::string_view NumberCharacters = "0123456789+-.eE";
    std::string written;
    written.reserve(text.size());
    bool inString = false;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (inString || (c != '-' && !isDigit(c))) {
            if (c == '"') inString = !inString;
            const bool isEscape = inString && c == '\\' && at + 1 < text.size();
            written.append(text.substr(at, isEscape ? 2 : 1));
            at += isEscape ? 2 : 1;
            continue;
        }
        const std::string_view number = text.substr(at, text.find_first_not_of(NumberCharacters, at) - at);
        if (isRefusedAsTooLarge(number)) {
            written += readableNumber(number);
        } else {
            written += number;
        }
        at += number.size();
    }
    return written;
}

bool parse(rapidjson::Document& document, std::string_view text) {
    Parsing parsing{text};
    document.Populate(parsing);
    return parsing.isParsed;
}

}  // namespace

bool parseJson(rapidjson::Document& document, std::string_view text, HugeNumbers huge) {
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    if (parse(document, text)) return true;
    // Looked for only in a text that the parser refused, which is rare.
    return huge == HugeNumbers::Infinite && parse(document, withHugeNumbersReadable(text));
}

}  // namespace engine
