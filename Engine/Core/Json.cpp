#include "Engine/Core/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>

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

}  // namespace

bool parseJson(rapidjson::Document& document, std::string_view text) {
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    Parsing parsing{text};
    document.Populate(parsing);
    return parsing.isParsed;
}

}  // namespace engine
