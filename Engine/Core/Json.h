#pragma once

#include <rapidjson/fwd.h>

#include <string_view>

namespace engine {

// Reads a text only when it is JSON: the whole of it, whatever bytes it holds, and UTF-8 throughout, the
// strings that escapes spell included. A byte-order mark in front is let pass, as editors may write one.
// Anything else is false, and leaves the document as it was.
bool parseJson(rapidjson::Document& document, std::string_view text);

}  // namespace engine
