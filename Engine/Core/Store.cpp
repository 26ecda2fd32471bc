#include "Engine/Core/Store.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>

#include <cmath>

#include "Engine/Core/Files.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Utf8.h"

namespace engine {
namespace {

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

std::string textOf(const rapidjson::Value& json) { return {json.GetString(), json.GetStringLength()}; }

Value plainValueOf(const rapidjson::Value& json) {
    if (json.IsBool()) return json.GetBool();
    if (json.IsInt()) return json.GetInt();
    if (json.IsNumber()) return json.GetDouble();
    if (json.IsString()) return textOf(json);
    return {};
}

bool writeText(Writer& writer, const std::string& text) { return writer.String(text.data(), text.size()); }

bool writeValue(Writer& writer, const Value& value) {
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

bool isPresent(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
}

}  // namespace

Store& Store::shared() {
    static Store store;
    return store;
}

Store::Store(std::filesystem::path path) : file(std::move(path)) {
    using Refusal = Files::Reading::Refusal;
    const Files::Reading reading = Files::readFile(file, MaxFileBytes);
    if (reading.refusal == Refusal::Missing) return;
    if (reading.refusal == Refusal::NotAFile) {
        leaveAlone(reading.reason);
    } else if (!reading.bytes || !parse(*reading.bytes)) {
        values.clear();
        setAside(reading.bytes ? "is damaged" : reading.reason);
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
    return true;
}

bool Store::flush() const {
    if (file.empty()) return true;

    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : values) {
        if (writeText(writer, key) && writeValue(writer, value)) continue;
        LOG_ERROR("cannot write %s: %s is not a finite number", file.c_str(), key.c_str());
        return false;
    }
    writer.EndObject();
    return Files::write(file, std::string(buffer.GetString()) + '\n');
}

bool Store::parse(const std::string& text) {
    rapidjson::Document document;
    if (!parseJson(document, text) || !document.IsObject()) return false;

    for (const auto& member : document.GetObject()) {
        Value value = plainValueOf(member.value);
        if (value.kind() == Value::Kind::None || !set(textOf(member.name), std::move(value))) return false;
    }
    return true;
}

void Store::setAside(const std::string& fault) {
    std::filesystem::path aside;
    for (int number = 1; aside.empty() || isPresent(aside); ++number) {
        aside = format("%s.damaged-%d", file.c_str(), number);
    }

    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        LOG_ERROR("%s %s and cannot be moved (%s); nothing will be saved", file.c_str(), fault.c_str(),
                  error.message().c_str());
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

}  // namespace engine
