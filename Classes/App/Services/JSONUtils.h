#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "Engine/Core/Value.h"

// JSON text to the engine's values and back.
class JSONUtils {
public:
    static constexpr int MaxDepth = 512;

    static JSONUtils* getInstance();
    static void destroyInstance();

    // A map for an object, a vector for an array, and no value for any other text.
    engine::Value valueFromString(const std::string& text) const;
    // Reads only a text that is JSON throughout, in UTF-8. Nesting deeper than MaxDepth is an error.
    bool parseJSONFromString(rapidjson::Document& document, const std::string& text) const;

    // Empty unless every element is of the kind asked for.
    std::vector<int> vectorIntFromJSON(const rapidjson::Value& json) const;
    std::vector<double> vectorDoubleFromJSON(const rapidjson::Value& json) const;
    std::vector<bool> vectorBoolFromJSON(const rapidjson::Value& json) const;

    // The writers leave out what they cannot write, and give an empty text when nothing is left.
    std::string stringFromJSON(const rapidjson::Value& json) const;
    std::string JSONStringFromValue(const engine::Value& value) const;
    std::string JSONStringFromDictionary(const engine::ValueMap& map) const;
    std::string JSONStringFromArray(const engine::ValueVector& vector) const;
    // The parameter form: reals have six decimals, and an array holds no arrays.
    std::string JSONStringFromParamsDictionary(const engine::ValueMap* map) const;
    std::string JSONStringFromParamsArray(const engine::ValueVector* vector) const;
};
