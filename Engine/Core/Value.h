#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;
using ValueIntMap = std::unordered_map<int, Value>;

// An immutable value of one of a few kinds, which converts itself to the kind that is asked for.
class Value {
public:
    enum class Kind { None, Byte, Integer, Float, Double, Boolean, String, Vector, Map, IntMap };

    Value() = default;
    Value(std::uint8_t value) : content(value) {}
    Value(int value) : content(value) {}
    Value(float value) : content(value) {}
    Value(double value) : content(value) {}
    Value(bool value) : content(value) {}
    Value(const char* text) : content(std::string(text)) {}
    Value(std::string text) : content(std::move(text)) {}
    Value(ValueVector values);
    Value(ValueMap values);
    Value(ValueIntMap values);

    Kind kind() const { return static_cast<Kind>(content.index()); }

    // A real is cut toward zero and saturates, a string gives its leading number, a container 0.
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    // A number is true unless it is 0, a string unless it is "0" or "false".
    bool asBool() const;

    // Empty for a value of any other kind.
    const std::string& asString() const;
    const ValueVector& asVector() const;
    const ValueMap& asMap() const;
    const ValueIntMap& asIntMap() const;

    bool operator==(const Value& other) const;

private:
    template <class Container>
    using Shared = std::shared_ptr<const Container>;

    template <class Container>
    const Container& as() const;

    // In the order of Kind.
    std::variant<std::monostate, std::uint8_t, int, float, double, bool, std::string, Shared<ValueVector>,
                 Shared<ValueMap>, Shared<ValueIntMap>>
        content;
};

}  // namespace engine
