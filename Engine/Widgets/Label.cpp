/*
 * Lays the text out once into a box and a glyph rectangle per letter, whenever the text changes,
 * so that drawing only replays them.
 */
#include "Engine/Widgets/Label.h"

#include "Engine/Core/Utf8.h"
#include "Engine/Render/DrawList.h"

namespace engine {

bool Label::init(const std::string& text, const std::string& fontFile) {
    setAnchor(Anchor::Centre);
    font = BitmapFont::load(fontFile);
    shownText = text;
    layOut();
    return true;
}

void Label::setText(const std::string& text) {
    if (text == shownText) return;
    shownText = text;
    layOut();
}

void Label::layOut() {
    const float unit = 1 / device.contentScale;
    // The pen counts in font pixels, and only results are scaled to units. A character without a
    // glyph takes no room.
    float pen = 0;
    letters.clear();
    for (const char32_t character : decodeUtf8(shownText)) {
        const BitmapFont::Glyph* glyph = font->glyph(character);
        if (!glyph) continue;
        const auto [width, height] = glyph->pixels.size;
        // Glyph offsets count down from the line's top: with a line height of 40, an offset of 5
        // and a height of 20, the bottom is at 15.
        const Point corner{pen + glyph->offset.x, font->lineHeight - glyph->offset.y - height};
        letters.push_back({{corner * unit, {width * unit, height * unit}}, glyph->pixels});
        pen += glyph->advance;
    }
    setSize({pen * unit, font->lineHeight * unit});
}

void Label::draw(DrawList& list, const Brush& brush) const {
    for (const Letter& letter : letters) list.addPicture(brush, letter.box, *font->texture, letter.pixels);
}

}  // namespace engine
