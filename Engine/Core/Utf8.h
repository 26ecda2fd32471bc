#pragma once

#include <bit>
#include <string>
#include <string_view>

namespace engine {

inline std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (const unsigned char byte : text) {
        const int leadingOnes = std::countl_one(byte);
        const char32_t bits = byte & (0xFF >> leadingOnes);
        const bool continues = leadingOnes == 1 && !characters.empty();
        if (continues) {
            characters.back() = characters.back() << 6 | bits;
        } else {
            characters.push_back(bits);
        }
    }
    return characters;
}

// True for UTF-8 as the standard has it: each character in its shortest form, none of them half of a
// surrogate pair or beyond U+10FFFF, and none cut short.
inline bool isUtf8(std::string_view text) {
    constexpr char32_t Shortest[] = {0, 0, 0x80, 0x800, 0x10000};  // by length in bytes
    constexpr char32_t Last = 0x10FFFF, FirstSurrogate = 0xD800, LastSurrogate = 0xDFFF;
    while (!text.empty()) {
        const unsigned char lead = text.front();
        const int length = std::countl_one(lead);
        if (length == 0) {
            text.remove_prefix(1);
            continue;
        }
        if (length == 1 || length > 4 || std::size_t(length) > text.size()) return false;

        char32_t character = lead & (0xFF >> (length + 1));
        for (const unsigned char next : text.substr(1, length - 1)) {
            if (std::countl_one(next) != 1) return false;
            character = character << 6 | (next & 0x3F);
        }
        if (character < Shortest[length] || character > Last) return false;
        if (character >= FirstSurrogate && character <= LastSurrogate) return false;
        text.remove_prefix(length);
    }
    return true;
}

}  // namespace engine
