#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "Engine/Core/Value.h"

// Turns parsed JSON into the engine's values. Nulls are left out; what is missing or of the wrong
// kind is noted in the log and reads as zero or empty.
class JSONLoad {
public:
    using Json = rapidjson::Value;

    static engine::ValueMap toDictionary(const Json& json);
    static engine::ValueVector toArray(const Json& json);

    static int loadInt(const Json& object, const char* name);
    static double loadFloat(const Json& object, const char* name);
    static std::string loadString(const Json& object, const char* name);
    static bool loadBool(const Json& object, const char* name);
    static engine::ValueVector loadArray(const Json& object, const char* name);
    static engine::ValueMap loadDictionary(const Json& object, const char* name);

    // Arrays of one kind: elements of any other are skipped.
    static engine::ValueVector loadArray_Int(const Json& object, const char* name);
    static engine::ValueVector loadArray_Float(const Json& object, const char* name);
    static engine::ValueVector loadArray_String(const Json& object, const char* name);
    static engine::ValueVector loadArray_Bool(const Json& object, const char* name);
    static std::vector<int> loadArrayInt(const Json& object, const char* name);
    static std::vector<float> loadArrayFloat(const Json& object, const char* name);
    static std::vector<std::string> loadArrayString(const Json& object, const char* name);
    static std::vector<bool> loadArrayBool(const Json& object, const char* name);
};
