#pragma once

#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

// Why a line of a course cannot be used.
struct BadLine : std::runtime_error {
    using runtime_error::runtime_error;
};

// The words of one line, taken from left to right. A word that is missing or wrong throws BadLine.
class CourseLine {
public:
    explicit CourseLine(const std::string& text) : words(text.substr(0, text.find('#'))) {}

    bool isAtEnd() { return (words >> std::ws).eof(); }
    void expectEnd();

    // `what` names the word in an error.
    std::string word(const std::string& what);
    int number(const std::string& what);
    int positive(const std::string& what);
    // Of cells, triangles or flames: no more than a stage file may hold.
    int count(const std::string& what);

    template <class Meaning>
    Meaning choice(std::initializer_list<std::pair<const char*, Meaning>> choices) {
        std::string names;
        for (const auto& [name, meaning] : choices)
            names += (names.empty() ? "" : " or ") + std::string(name);
        const std::string given = word(names);
        for (const auto& [name, meaning] : choices) {
            if (given == name) return meaning;
        }
        throw unexpected(names, given);
    }
    // True when the line goes on with this word, and false when it has ended.
    bool option(const char* name) { return !isAtEnd() && choice<bool>({{name, true}}); }

private:
    static BadLine unexpected(const std::string& what, const std::string& given);

    std::istringstream words;
};
