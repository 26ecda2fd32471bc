/*
 * Reads whatever a value holds as the type asked for, with 0 or an empty text or container where
 * nothing fits. Numbers and truth go through asDouble, except that asInt and asBool treat texts by
 * rules of their own.
 */
#include "Engine/Core/Value.h"

#include <cstdlib>
#include <locale>
#include <sstream>

#include "Engine/Core/Numbers.h"

namespace engine {
namespace {

// Through a stream, since strtod follows the process's locale and also reads hexadecimal.
double leadingNumber(const std::string& text) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    double number = 0;
    // A text that starts with no number leaves 0 here.
    stream >> number;
    return number;
}

}  // namespace

Value::Value(ValueVector values) : content(std::make_shared<const ValueVector>(std::move(values))) {}
Value::Value(ValueMap values) : content(std::make_shared<const ValueMap>(std::move(values))) {}
Value::Value(ValueIntMap values) : content(std::make_shared<const ValueIntMap>(std::move(values))) {}

int Value::asInt() const {
    if (kind() != Kind::String) return toInt(asDouble());
    // Reads whole digits only, so "1e3" gives 1 here but 1000 from asDouble; "9999999999" is held
    // at 2147483647.
    return toInt(static_cast<double>(std::strtoll(asString().c_str(), nullptr, 10)));
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

double Value::asDouble() const {
    if (kind() == Kind::String) return leadingNumber(asString());
    return std::visit(
        []<class T>(const T& value) -> double {
            if constexpr (std::is_arithmetic_v<T>) return value;
            return 0;
        },
        content);
}

bool Value::asBool() const {
    // Any other text is true, even an empty one or "0.0".
    if (kind() == Kind::String) return asString() != "0" && asString() != "false";
    return asDouble() != 0;
}

const std::string& Value::asString() const {
    static const std::string empty;
    const auto* text = std::get_if<std::string>(&content);
    return text ? *text : empty;
}

template <class Container>
const Container& Value::as() const {
    static const Container empty;
    const auto* container = std::get_if<Shared<Container>>(&content);
    // A null pointer reads as empty too.
    return container && *container ? **container : empty;
}

const ValueVector& Value::asVector() const { return as<ValueVector>(); }
const ValueMap& Value::asMap() const { return as<ValueMap>(); }
const ValueIntMap& Value::asIntMap() const { return as<ValueIntMap>(); }

// Kinds must match, so an Integer 1 differs from a Double 1. Containers are compared by what they
// hold, as comparing the content itself would compare pointers.
bool Value::operator==(const Value& other) const {
    if (kind() != other.kind()) return false;
    switch (kind()) {
        case Kind::Vector: return asVector() == other.asVector();
        case Kind::Map: return asMap() == other.asMap();
        case Kind::IntMap: return asIntMap() == other.asIntMap();
        default: return content == other.content;
    }
}

}  // namespace engine
