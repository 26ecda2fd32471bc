/*
 * Reads members of parsed JSON by name and converts whole trees into engine values. Most
 * single-value loaders go through loadMember, which finds the member, checks its kind and converts
 * it with toValue. For nested objects and arrays toValue calls toDictionary and toArray, and these
 * call it again for their contents. The typed array loaders use loadElements instead and keep just
 * the elements of the kind asked for. No state that changes is kept between calls.
 */
#include "Classes/App/Services/JSONLoad.h"

#include <rapidjson/document.h>

#include "Engine/Core/Log.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

using Json = JSONLoad::Json;

Value toValue(const Json& json) {
    if (json.IsObject()) return JSONLoad::toDictionary(json);
    if (json.IsArray()) return JSONLoad::toArray(json);
    if (json.IsString()) return json.GetString();
    if (json.IsBool()) return json.GetBool();
    // Whole numbers that fit an int stay integers; others, such as 2.5 or 3000000000, become
    // doubles. IsNumber accepts both, so this test must come first.
    if (json.IsInt()) return json.GetInt();
    if (json.IsNumber()) return json.GetDouble();
    return {};
}

const Json& memberOf(const Json& object, const char* name) {
    // One lasting null serves for whatever is missing, so a reference can be returned and callers
    // treat a missing member and a null one alike.
    static const Json absent;
    // FindMember may be used on objects only.
    if (!object.IsObject()) return absent;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? absent : found->value;
}

Value loadMember(const Json& object, const char* name, bool (Json::*isAccepted)() const) {
    const Json& member = memberOf(object, name);
    if ((member.*isAccepted)()) return toValue(member);
    LOG_DEBUG("load %s error", name);
    return {};
}

template <class Kind>
bool holds(const Json& json) {
    // IsDouble is false for a number written without a point, so [1, 2.5] needs the second test to
    // keep its 1.
    if constexpr (std::is_same_v<Kind, double>) return json.IsDouble() || json.IsInt();
    return json.Is<Kind>();
}

// Kind is what the JSON is asked for, Element what is stored. Skipped elements leave no gap: [1,
// "a", 3] read as int gives 1 and 3, so later indexes shift.
template <class Kind, class Element>
std::vector<Element> loadElements(const Json& object, const char* name) {
    const Json& array = memberOf(object, name);
    if (!array.IsArray()) {
        LOG_DEBUG("load %s error", name);
        return {};
    }
    std::vector<Element> elements;
    for (rapidjson::SizeType i = 0; i < array.Size(); ++i) {
        if (holds<Kind>(array[i])) {
            elements.emplace_back(array[i].Get<Kind>());
        } else {
            LOG_DEBUG("Load %s at %d error", name, static_cast<int>(i));
        }
    }
    return elements;
}

}  // namespace

ValueMap JSONLoad::toDictionary(const Json& json) {
    if (json.IsNull()) LOG_DEBUG("load dictionary params null");
    if (!json.IsObject()) return {};
    ValueMap map;
    for (const auto& member : json.GetObject()) {
        if (!member.value.IsNull()) map.emplace(member.name.GetString(), toValue(member.value));
    }
    return map;
}

ValueVector JSONLoad::toArray(const Json& json) {
    if (!json.IsArray()) {
        LOG_DEBUG("get array failed");
        return {};
    }
    ValueVector vector;
    for (const Json& element : json.GetArray()) {
        if (!element.IsNull()) vector.push_back(toValue(element));
    }
    return vector;
}

int JSONLoad::loadInt(const Json& object, const char* name) {
    const Json& member = memberOf(object, name);
    if (member.IsNull()) LOG_DEBUG("load %s error", name);
    // Text is accepted beside ints and converted by the engine's Value; a real such as 2.5 gives
    // 0.
    return member.IsInt() || member.IsString() ? toValue(member).asInt() : 0;
}

double JSONLoad::loadFloat(const Json& object, const char* name) {
    return loadMember(object, name, &Json::IsNumber).asDouble();
}

std::string JSONLoad::loadString(const Json& object, const char* name) {
    return loadMember(object, name, &Json::IsString).asString();
}

bool JSONLoad::loadBool(const Json& object, const char* name) {
    return loadMember(object, name, &Json::IsBool).asBool();
}

ValueVector JSONLoad::loadArray(const Json& object, const char* name) {
    return loadMember(object, name, &Json::IsArray).asVector();
}

ValueMap JSONLoad::loadDictionary(const Json& object, const char* name) {
    // For a null object, toDictionary logs that the object itself is null, rather than that the
    // named member is missing.
    if (object.IsNull()) return toDictionary(object);
    const Json& member = memberOf(object, name);
    if (!member.IsNull()) return toDictionary(member);
    LOG_DEBUG("load %s failed", name);
    return {};
}

ValueVector JSONLoad::loadArray_Int(const Json& object, const char* name) {
    return loadElements<int, Value>(object, name);
}

ValueVector JSONLoad::loadArray_Float(const Json& object, const char* name) {
    return loadElements<double, Value>(object, name);
}

ValueVector JSONLoad::loadArray_String(const Json& object, const char* name) {
    return loadElements<const char*, Value>(object, name);
}

ValueVector JSONLoad::loadArray_Bool(const Json& object, const char* name) {
    return loadElements<bool, Value>(object, name);
}

std::vector<int> JSONLoad::loadArrayInt(const Json& object, const char* name) {
    return loadElements<int, int>(object, name);
}

std::vector<float> JSONLoad::loadArrayFloat(const Json& object, const char* name) {
    // Elements are read as doubles, whole numbers included, and narrowed to float when stored.
    return loadElements<double, float>(object, name);
}

std::vector<std::string> JSONLoad::loadArrayString(const Json& object, const char* name) {
    return loadElements<const char*, std::string>(object, name);
}

std::vector<bool> JSONLoad::loadArrayBool(const Json& object, const char* name) {
    return loadElements<bool, bool>(object, name);
}
