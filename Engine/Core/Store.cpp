#include "Engine/Core/Store.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/writer.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <set>

#include "Engine/Core/Files.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Utf8.h"

namespace engine {
namespace {

std::string textOf(const rapidjson::Value& json) { return {json.GetString(), json.GetStringLength()}; }

// Nothing for what the file may not hold.
Value plainValueOf(const rapidjson::Value& json) {
    if (json.IsBool()) return json.GetBool();
    if (json.IsInt()) return json.GetInt();
    if (json.IsNumber() && std::isfinite(json.GetDouble())) return json.GetDouble();
    if (json.IsString()) return textOf(json);
    return {};
}

// Empty for a number that a Value holds as it is.
std::string digitsOf(const rapidjson::Value& json) {
    if (json.IsInt()) return "";
    if (json.IsInt64()) return std::to_string(json.GetInt64());
    if (json.IsUint64()) return std::to_string(json.GetUint64());
    return "";
}

// To follow "KEY held ", for a value that plainValueOf does not take.
std::string whatDoesNotBelong(const rapidjson::Value& json) {
    if (json.IsNumber()) return "a number larger than the game can hold";
    const char* kind = json.IsNull() ? "null" : json.IsArray() ? "a list" : "an object";
    return format("%s, where only true, false, a number or a text belongs", kind);
}

template <class Writer>
bool writeText(Writer& writer, const std::string& text) {
    return writer.String(text.data(), text.size());
}

template <class Writer>
bool writeValue(Writer& writer, const Value& value, const std::string* digits) {
    if (digits) return writer.RawValue(digits->data(), digits->size(), rapidjson::kNumberType);
    switch (value.kind()) {
        case Value::Kind::Boolean: return writer.Bool(value.asBool());
        case Value::Kind::Integer: return writer.Int(value.asInt());
        case Value::Kind::String: return writeText(writer, value.asString());
        default: return writer.Double(value.asDouble());
    }
}

// Empty for what the file can hold.
std::string faultIn(const std::string& key, const Value& value) {
    if (!isUtf8(key)) return "its name is not UTF-8";
    if (!isUtf8(value.asString())) return "its text is not UTF-8";
    const bool isReal = value.kind() == Value::Kind::Float || value.kind() == Value::Kind::Double;
    if (isReal && !std::isfinite(value.asDouble()))
        return format("%g is not a finite number", value.asDouble());
    return "";
}

// The values as the file holds them; nothing, with an error in the log, when one cannot be written.
template <class Writer>
std::optional<std::string> fileText(const std::filesystem::path& file,
                                    const std::map<std::string, Value>& values,
                                    const std::map<std::string, std::string>& wholeNumbers) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : values) {
        const auto digits = wholeNumbers.find(key);
        if (writeText(writer, key) &&
            writeValue(writer, value, digits == wholeNumbers.end() ? nullptr : &digits->second))
            continue;
        LOG_ERROR("cannot write %s: %s is not a finite number", file.c_str(), key.c_str());
        return std::nullopt;
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + '\n';
}

}  // namespace

Store& Store::shared() {
    static Store store;
    return store;
}

Store::Store(std::filesystem::path path, Access access) : file(std::move(path)), access(access) {
    using Refusal = Files::Reading::Refusal;
    if (access == Access::Saving) Files::removeLeftTemporaries(file);
    const Files::Reading reading = Files::readFile(file, MaxFileBytes);
    std::optional<int> dropped;
    if (reading.refusal == Refusal::Missing) {
        noteMissingFile();
    } else if (reading.refusal == Refusal::NotAFile) {
        leaveAlone(reading.reason);
    } else if (!reading.bytes || !(dropped = parse(*reading.bytes))) {
        values.clear();
        wholeNumbers.clear();
        setAside(reading.bytes ? "is damaged" : reading.reason);
    } else if (*dropped > 0) {
        flush();  // so that the same errors do not come back at every launch
    }
}

Value Store::get(const std::string& key, Value fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

bool Store::set(const std::string& key, Value value) {
    if (const std::string fault = faultIn(key, value); !fault.empty()) {
        LOG_ERROR("%s cannot be saved: %s; it keeps its old value", key.c_str(), fault.c_str());
        return false;
    }
    values[key] = std::move(value);
    wholeNumbers.erase(key);
    return true;
}

bool Store::flush() const {
    if (file.empty() || access == Access::Reading) return false;
    // Said once as the game started, which is enough until it is mended.
    if (!unmakable.empty() && Files::whyItCannotBeMade(file) == unmakable) return false;

    // Indented for a reader, unless only the plain form fits in what the next launch reads.
    auto text = fileText<rapidjson::PrettyWriter<rapidjson::StringBuffer>>(file, values, wholeNumbers);
    if (text && text->size() > MaxFileBytes)
        text = fileText<rapidjson::Writer<rapidjson::StringBuffer>>(file, values, wholeNumbers);
    if (!text) return false;
    if (text->size() > MaxFileBytes) {
        LOG_ERROR("cannot write %s: its %zu bytes would be more than the %zu that are read back",
                  file.c_str(), text->size(), MaxFileBytes);
        return false;
    }
    return Files::write(file, *text);
}

std::optional<int> Store::parse(const std::string& text) {
    rapidjson::Document document;
    if (!parseJson(document, text, HugeNumbers::Infinite) || !document.IsObject()) return std::nullopt;

    int dropped = 0;
    std::set<std::string> keys, repeated;
    for (const auto& member : document.GetObject()) {
        const std::string key = textOf(member.name);
        if (!keys.insert(key).second && repeated.insert(key).second) {
            LOG_ERROR("%s: %s is there more than once; its last value is kept", file.c_str(), key.c_str());
            ++dropped;
        }
        Value value = plainValueOf(member.value);
        if (value.kind() == Value::Kind::None) {
            LOG_ERROR("%s: %s held %s; it is dropped", file.c_str(), key.c_str(),
                      whatDoesNotBelong(member.value).c_str());
            values.erase(key);
            wholeNumbers.erase(key);
            ++dropped;
            continue;
        }
        if (!set(key, std::move(value))) return std::nullopt;
        if (std::string digits = digitsOf(member.value); !digits.empty())
            wholeNumbers[key] = std::move(digits);
    }
    return dropped;
}

// What a link leads to is set aside beside it, and the link stays, to lead to the fresh file.
void Store::setAside(const std::string& fault) {
    if (access == Access::Reading) {
        LOG_ERROR("%s %s; the game starts afresh and leaves it as it is", file.c_str(), fault.c_str());
        return;
    }
    const auto [damaged, cannotFollow] = Files::linkedFile(file);
    std::filesystem::path aside;
    int error = cannotFollow ? cannotFollow : EEXIST;
    for (int number = 1; error == EEXIST; ++number) {
        aside = format("%s.damaged-%d", damaged.c_str(), number);
        error = Files::renameToFreeName(damaged, aside);
    }

    if (error) {
        LOG_ERROR("%s %s and cannot be moved (%s); nothing will be saved", file.c_str(), fault.c_str(),
                  std::strerror(error));
        file.clear();
    } else {
        LOG_ERROR("%s %s; it is kept as %s and the game starts afresh", file.c_str(), fault.c_str(),
                  aside.c_str());
    }
}

// Replacing it would leave whatever it is, such as a pipe that another program reads, broken.
void Store::leaveAlone(const std::string& fault) {
    LOG_ERROR("%s %s; the game starts afresh and leaves it alone, so nothing is saved in this run",
              file.c_str(), fault.c_str());
    file.clear();
}

// A link that leads nowhere yet, as to a folder that is synced, may well be meant; the first save makes the
// file that it names. Yet it may lead somewhere unintended, so it is said once, as is what keeps any save
// from making the file: the saves that it keeps from making it say nothing more.
void Store::noteMissingFile() {
    const auto [linked, error] = Files::linkedFile(file);
    if (const std::string fault = Files::whyItCannotBeMade(file); !fault.empty()) {
        unmakable = fault;
        LOG_ERROR(
            "%s cannot be made, as %s; the game starts afresh and every save fails until that is mended",
            file.c_str(), fault.c_str());
    } else if (!error && linked != file) {
        LOG_ERROR("%s leads to %s, which does not exist; the game starts afresh and saves there",
                  file.c_str(), linked.c_str());
    }
}

}  // namespace engine
