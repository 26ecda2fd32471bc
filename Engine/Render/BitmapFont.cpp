/*
 * Reads a font description line by line into a line height, a texture and a table from character
 * to glyph. `load` hands out one shared font for each file name, and `parse` fills a new one
 * before anyone sees it. Lines of a kind other than common, page or char are passed over.
 */
#include "Engine/Render/BitmapFont.h"

#include <sstream>

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Value.h"
#include "Engine/Render/Texture.h"

namespace engine {
namespace {

// One line of the file: a word, then pairs such as x=12 or file="digits.png".
struct Record {
    explicit Record(const std::string& line) {
        std::istringstream words(line);
        words >> kind;
        for (std::string pair; words >> pair;) {
            std::erase(pair, '"');
            const std::size_t sign = pair.find('=');
            // For a word without a sign, npos + 1 wraps to 0, so the word is stored under itself.
            fields[pair.substr(0, sign)] = pair.substr(sign + 1);
        }
    }

    float number(const char* name) { return static_cast<float>(fields[name].asInt()); }

    std::string kind;
    ValueMap fields;
};

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& fileName) {
    // Weak, so the table keeps no font alive: once the last holder lets go, the next load reads
    // the file again.
    static std::map<std::string, std::weak_ptr<const BitmapFont>> inUse;
    if (auto font = inUse[fileName].lock()) return font;

    auto font = std::make_shared<BitmapFont>();
    font->fileName = fileName;
    if (const auto text = Files::readResource(fileName)) font->parse(*text);
    inUse[fileName] = font;
    return font;
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    if (const auto found = glyphs.find(character); found != glyphs.end()) return &found->second;
    // A font without glyphs stays silent here, or one that failed to load would log an error for
    // every character of a text.
    if (!glyphs.empty()) LOG_ERROR("%s lacks the character U+%04X", fileName.c_str(), unsigned(character));
    return nullptr;
}

void BitmapFont::parse(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        Record record(line);
        if (record.kind == "common") {
            lineHeight = record.number("lineHeight");
        } else if (record.kind == "page") {
            texture = Texture::load(record.fields["file"].asString());
        } else if (record.kind == "char") {
            glyphs[record.fields["id"].asInt()] = {
                {{record.number("x"), record.number("y")}, {record.number("width"), record.number("height")}},
                {record.number("xoffset"), record.number("yoffset")},
                record.number("xadvance")};
        }
    }
    // Glyphs are of no use without their texture, so both must be there. Clearing them keeps the
    // rule that a loaded font which returns a glyph also has a texture.
    if (texture && !glyphs.empty()) return;
    LOG_ERROR("%s is not a usable font", fileName.c_str());
    glyphs.clear();
}

}  // namespace engine
