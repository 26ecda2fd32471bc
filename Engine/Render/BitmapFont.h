#pragma once

#include <map>
#include <string>

#include "Engine/Render/SpriteFrame.h"

namespace engine {

// A font in the BMFont text format, of one page. Its measures are in pixels.
class BitmapFont {
public:
    struct Glyph {
        Rect pixels;   // in the texture, from its top left corner
        Point offset;  // from the pen, and down from the top of the line
        float advance;
    };

    // Shared with whoever else holds that font. A missing or broken one is logged, and has no glyphs.
    static std::shared_ptr<const BitmapFont> load(const std::string& fileName);

    // Null, with an error in the log, when the font lacks the character.
    const Glyph* glyph(char32_t character) const;

    std::shared_ptr<Texture> texture;
    float lineHeight = 0;

private:
    void parse(const std::string& text);

    std::string fileName;
    std::map<char32_t, Glyph> glyphs;
};

}  // namespace engine
