#pragma once

#include <rapidjson/fwd.h>

#include <string_view>

namespace engine {

// Whether a number too large for a double, such as 1e400, makes the whole text no JSON, as a stage file must,
// or reads as the infinity of its sign, so that saved progress loses only that value.
enum class HugeNumbers { Refused, Infinite };
// How many numbers that the parser refuses as too large, such as 1e400 or 0e400, a text read with
// HugeNumbers::Infinite may hold, as each costs a reading of the whole text again; a text with more is
// refused.
constexpr int MostNumbersTooLargeToParse = 100;

// Reads a text only when it is JSON: the whole of it, whatever bytes it holds, and UTF-8 throughout, the
// strings that escapes spell included. A byte-order mark in front is let pass, as editors may write one.
// Anything else is false, and leaves the document as it was.
bool parseJson(rapidjson::Document& document, std::string_view text, HugeNumbers huge = HugeNumbers::Refused);

}  // namespace engine
