#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "Engine/Core/Value.h"

namespace engine {

// Plain values under string keys, kept between launches in one JSON file.
class Store {
public:
    // The game's store. It lives in memory only, until the host assigns it one with a file.
    static Store& shared();

    // Far above what any game's values fill: a larger file is not read.
    static constexpr std::size_t MaxFileBytes = 1 << 20;

    // Whether the store saves to its file, or only reads it, as a game does that another is saving there.
    enum class Access { Saving, Reading };

    Store() = default;
    // Loads the file. A damaged one, or one too large, is set aside under another name, and the store starts
    // empty. A value that is none of those that set takes, such as a null, a list or a number beyond a
    // double's range, is an error that names its key, which is dropped, and the rest is kept and saved at
    // once. So is a key that is there more than once, which keeps its last value. A name that leads to no
    // regular file, such as a pipe or a device, is never read nor written. A name that is a link stays one:
    // what it leads to is read, set aside and written. A store that only reads moves and writes nothing.
    explicit Store(std::filesystem::path file, Access access = Access::Saving);

    Value get(const std::string& key, Value fallback) const;
    // Takes a boolean, a finite number or a text, in UTF-8 as the key is. Anything else is an error that
    // names the key, which keeps its old value, so that the file can still be written.
    bool set(const std::string& key, Value value);
    // Writes the file. False when nothing was saved: with an error in the log and the old file whole when
    // that fails, or quietly when the store has no file or only reads it, or when what the launch said keeps
    // the file from being made still does. What the next launch would not read is not written. Whole numbers
    // beyond what a Value holds come back as the file wrote them.
    bool flush() const;

private:
    // Nothing for a text that is no JSON object; otherwise the number of values dropped.
    std::optional<int> parse(const std::string& text);
    void setAside(const std::string& fault);
    void leaveAlone(const std::string& fault);
    void noteMissingFile();

    std::filesystem::path file;
    Access access = Access::Saving;
    std::map<std::string, Value> values;
    // The digits of each whole number read that a Value would round, while no set has replaced it.
    std::map<std::string, std::string> wholeNumbers;
    // Why the file cannot be made, as the launch said; empty when nothing kept it from being made.
    std::string unmakable;
};

}  // namespace engine
