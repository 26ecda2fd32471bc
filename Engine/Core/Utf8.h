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

}  // namespace engine
