/*
 * Parses JSON text into engine values and writes such values back as text. Reading checks the
 * nesting depth, parses, and leaves the conversion to JSONLoad. Writing goes through ListText,
 * which asks a writer function for the text of each entry and skips entries that come back empty;
 * for nested maps and arrays the writer calls the JSONUtils methods again. The writers plainText
 * and parameterText make the difference between the plain form and the parameter form. JSONUtils
 * has no fields, so temporary objects serve as well as the shared instance.
 */
#include "Classes/App/Services/JSONUtils.h"

#include <rapidjson/document.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>
#include <memory>

#include "Classes/App/Services/JSONLoad.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

using Kind = Value::Kind;

// Made by the first getInstance and freed by destroyInstance, after which pointers handed out
// earlier must not be used.
std::unique_ptr<JSONUtils> instance;

// Looked at before parsing, since the parser and the conversion both recurse.
bool isNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    // The scan ends at the first bracket that goes past the limit: depth 512 passes, 513 does not.
    for (std::size_t i = 0; i < text.size() && depth <= JSONUtils::MaxDepth; ++i) {
        const char c = text[i];
        // Brackets inside strings do not count, and a backslash there skips the next character, so
        // that an escaped quote does not end the string.
        if (c == '"') inString = !inString;
        if (inString && c == '\\') ++i;
        if (!inString && (c == '[' || c == '{')) ++depth;
        if (!inString && (c == ']' || c == '}')) --depth;
    }
    return depth > JSONUtils::MaxDepth;
}

template <class Element>
std::vector<Element> elementsOf(const rapidjson::Value& json) {
    if (!json.IsArray()) return {};
    std::vector<Element> elements;
    for (const rapidjson::Value& element : json.GetArray()) {
        // One element of another kind empties the whole result, where JSONLoad's typed arrays
        // would just skip it.
        if (!element.Is<Element>()) return {};
        elements.push_back(element.Get<Element>());
    }
    return elements;
}

std::string compactText(const rapidjson::Value& json) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    json.Accept(writer);
    return buffer.GetString();
}

std::string inQuotes(const std::string& text) {
    // The rapidjson value only points into text, which outlives it; the writer adds the quotes and
    // escapes what JSON requires.
    return compactText(rapidjson::Value(text.data(), text.size()));
}

std::string realText(double real, std::chars_format notation, int precision) {
    // JSON has no infinity or NaN; the empty text makes ListText leave the entry out.
    if (!std::isfinite(real)) return "";
    char digits[320];  // the largest double has 309 before the point
    // to_chars ignores the locale and adds no terminator, hence the pair of pointers. In fixed
    // notation a sign, 309 digits, the point and six decimals come to 317 characters, which fit.
    return {digits, std::to_chars(digits, std::end(digits), real, notation, precision).ptr};
}

// The text of a value; empty for one that cannot be written.
std::string plainText(const Value& value) {
    switch (value.kind()) {
        case Kind::String: return inQuotes(value.asString());
        case Kind::Integer: return std::to_string(value.asInt());
        case Kind::Boolean: return value.asBool() ? "true" : "false";
        // Seven digits hide the noise of widening to double: 0.1f is written as 0.1. A whole 2.0
        // comes out as 2, and so is read back as an integer.
        case Kind::Float: return realText(value.asDouble(), std::chars_format::general, 7);
        case Kind::Double: return realText(value.asDouble(), std::chars_format::general, 16);
        case Kind::Vector: return JSONUtils().JSONStringFromArray(value.asVector());
        case Kind::Map: return JSONUtils().JSONStringFromDictionary(value.asMap());
        default: return "";
    }
}

std::string parameterText(const Value& value) {
    switch (value.kind()) {
        case Kind::Float:
        case Kind::Double: return realText(value.asDouble(), std::chars_format::fixed, 6);
        case Kind::Vector: return JSONUtils().JSONStringFromParamsArray(&value.asVector());
        case Kind::Map: return JSONUtils().JSONStringFromParamsDictionary(&value.asMap());
        default: return plainText(value);
    }
}

std::string parameterElementText(const Value& value) {
    // An array directly inside an array is dropped, but a map there goes to parameterText and may
    // hold arrays of its own.
    return value.kind() == Kind::Vector ? "" : parameterText(value);
}

// A comma-separated list in the making.
class ListText {
public:
    ListText(std::string (*write)(const Value&), const char* complaint)
        : write(write), complaint(complaint) {}

    std::string of(const ValueMap& map) {
        for (const auto& [key, value] : map) add(inQuotes(key) + ':', value);
        return between('{', '}');
    }
    std::string of(const ValueVector& vector) {
        for (const Value& value : vector) add("", value);
        return between('[', ']');
    }

private:
    void add(const std::string& label, const Value& value) {
        const std::string text = write(value);
        // An empty text means that the value cannot be written, and its key is dropped with it. An
        // empty string survives, as it is written as two quotes.
        if (text.empty()) return LOG_DEBUG("%s", complaint);
        if (!items.empty()) items += ',';
        items += label + text;
    }
    // With no entry written, the result is an empty text and not empty brackets, so an enclosing
    // list drops this one too.
    std::string between(char open, char close) const { return items.empty() ? "" : open + items + close; }

    std::string (*write)(const Value&);
    const char* complaint;
    std::string items;
};

constexpr char UnknownFormat[] = "JSONUtils: unknown format type.";

}  // namespace

JSONUtils* JSONUtils::getInstance() {
    if (!instance) instance = std::make_unique<JSONUtils>();
    return instance.get();
}

void JSONUtils::destroyInstance() { instance.reset(); }

Value JSONUtils::valueFromString(const std::string& text) const {
    rapidjson::Document document;
    if (!parseJSONFromString(document, text)) {
        constexpr std::size_t Shown = 200;  // enough to recognise the text, whatever its size
        LOG_DEBUG("=======Cannot parse json string of %zu bytes: %s%s", text.size(),
                  text.substr(0, Shown).c_str(), text.size() > Shown ? "..." : "");
        return {};
    }
    if (document.IsObject()) return JSONLoad::toDictionary(document);
    if (document.IsArray()) return JSONLoad::toArray(document);
    // A bare number, string or boolean ends here; null gives the same empty result without the log
    // line.
    if (!document.IsNull()) LOG_DEBUG("=======Unknown json type: %d", document.GetType());
    return {};
}

bool JSONUtils::parseJSONFromString(rapidjson::Document& document, const std::string& text) const {
    return !isNestedTooDeeply(text) && engine::parseJson(document, text);
}

std::vector<int> JSONUtils::vectorIntFromJSON(const rapidjson::Value& json) const {
    return elementsOf<int>(json);
}

std::vector<double> JSONUtils::vectorDoubleFromJSON(const rapidjson::Value& json) const {
    return elementsOf<double>(json);
}

std::vector<bool> JSONUtils::vectorBoolFromJSON(const rapidjson::Value& json) const {
    return elementsOf<bool>(json);
}

std::string JSONUtils::stringFromJSON(const rapidjson::Value& json) const {
    return json.IsNull() ? "" : compactText(json);
}

std::string JSONUtils::JSONStringFromValue(const Value& value) const {
    if (value.kind() == Kind::Map || value.kind() == Kind::Vector) return plainText(value);
    if (value.kind() != Kind::None) LOG_DEBUG("JSONUtils: invalid json object.");
    return "";
}

std::string JSONUtils::JSONStringFromDictionary(const ValueMap& map) const {
    // An empty map is written as {}, but one whose entries were all left out gives an empty text.
    return map.empty() ? "{}" : ListText(plainText, UnknownFormat).of(map);
}

std::string JSONUtils::JSONStringFromArray(const ValueVector& vector) const {
    return vector.empty() ? "[]" : ListText(plainText, UnknownFormat).of(vector);
}

std::string JSONUtils::JSONStringFromParamsDictionary(const ValueMap* map) const {
    // Here an empty map gives an empty text, just as a null pointer does.
    return map ? ListText(parameterText, "don't know format").of(*map) : "";
}

std::string JSONUtils::JSONStringFromParamsArray(const ValueVector* vector) const {
    return vector ? ListText(parameterElementText, "dont know type").of(*vector) : "";
}
