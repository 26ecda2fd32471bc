#pragma once

#include <rapidjson/fwd.h>

#include <string_view>

namespace engine {

// What a number beyond a double's range, such as 1e400, makes of the text: no JSON, or JSON in which it reads
// as an infinity of its sign, as 1.8e308 always does. 0e400 then reads as 0.
enum class HugeNumbers { Refused, Infinite };

// Reads a text only when it is JSON: the whole of it, whatever bytes it holds, and UTF-8 throughout, the
// strings that escapes spell included. A byte-order mark in front is let pass, as editors may write one.
// Anything else is false, and leaves the document as it was.
bool parseJson(rapidjson::Document& document, std::string_view text, HugeNumbers huge = HugeNumbers::Refused);

}  // namespace engine
