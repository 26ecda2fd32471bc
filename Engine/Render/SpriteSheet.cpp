/*
 * Reads property lists that name a texture and its frames, and finds those frames by name. A
 * registry keyed by list name holds weak pointers, so all holders of a sheet share one set of
 * frames, and a sheet whose last holder has gone is no longer searched. The constructor reads the
 * list only when the registry has no live set. Reading ahead takes just the texture's name from
 * the list and leaves the rest to the texture.
 */
#include "Engine/Render/SpriteSheet.h"

#include <cstdio>
#include <map>
#include <pugixml.hpp>
#include <unordered_map>

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Texture.h"

namespace engine {
namespace {

// A property list's dictionary is a flat run of keys, each followed by its value.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key) {
    for (pugi::xml_node each : dictionary.children("key")) {
        if (key == each.child_value()) return each.next_sibling();
    }
    return {};
}

// Null when the text is no property list.
pugi::xml_node rootOf(const pugi::xml_document& document) { return document.child("plist").child("dict"); }

// A null node has no children and its text is empty, so the lookups nest without checks: a missing
// dictionary ends as an empty name.
const char* textureNameOf(pugi::xml_node root) {
    return valueOf(valueOf(root, "metadata"), "textureFileName").child_value();
}

// "{{2,3},{40,50}}" gives the origin 2,3 and the size 40 by 50. Nine characters at most are read
// for a number, so none overflows an int.
std::optional<Rect> parseRect(const char* text) {
    int x, y, width, height;
    if (std::sscanf(text, "{{%9d,%9d},{%9d,%9d}}", &x, &y, &width, &height) != 4) return std::nullopt;
    return Rect{{float(x), float(y)}, {float(width), float(height)}};
}

}  // namespace

struct SpriteSheet::Frames {
    static inline std::map<std::string, std::weak_ptr<const Frames>> sheets;

    std::unordered_map<std::string, SpriteFrame> byName;

    explicit Frames(const std::string& plistName) {
        const auto text = Files::readResource(plistName);
        if (text && !parse(*text, plistName)) LOG_ERROR("%s is not a usable sprite sheet", plistName.c_str());
    }

    bool parse(const std::string& text, const std::string& plistName) {
        pugi::xml_document document;
        if (!document.load_buffer(text.data(), text.size())) return false;
        const pugi::xml_node root = rootOf(document);
        const char* const textureName = textureNameOf(root);
        const auto texture = *textureName ? Texture::load(textureName) : nullptr;
        if (!texture) return false;

        for (pugi::xml_node key : valueOf(root, "frames").children("key")) {
            const char* const rect = valueOf(key.next_sibling(), "frame").child_value();
            const auto pixels = parseRect(rect);
            if (!pixels) return false;
            if (pixels->size.width <= 0 || pixels->size.height <= 0) {
                LOG_ERROR("the frame %s of %s is left out, as it has no area: %s", key.child_value(),
                          plistName.c_str(), rect);
                continue;
            }
            // The look is learned here, while the texture's pixels are still in memory if it has
            // not been drawn. A repeated key replaces the earlier frame.
            byName[key.child_value()] = SpriteFrame::of(texture, *pixels);
        }
        return !byName.empty();
    }
};

SpriteSheet::SpriteSheet(const std::string& plistName) : frames(Frames::sheets[plistName].lock()) {
    if (frames) return;
    frames = std::make_shared<const Frames>(plistName);
    Frames::sheets[plistName] = frames;
}

std::shared_ptr<const void> SpriteSheet::readAhead(const std::string& plistName) {
    if (auto loaded = Frames::sheets[plistName].lock()) return loaded;
    const auto text = Files::readResource(plistName);
    pugi::xml_document document;
    if (!text || !document.load_buffer(text->data(), text->size())) return nullptr;
    const char* const textureName = textureNameOf(rootOf(document));
    return *textureName ? Texture::readAhead(textureName) : nullptr;
}

// The map is sorted by list name, so when "a.plist" and "b.plist" both hold the name, the frame of
// "a.plist" is found.
SpriteFrame SpriteSheet::frame(const std::string& name) {
    for (const auto& [plistName, sheet] : Frames::sheets) {
        const auto loaded = sheet.lock();
        if (!loaded) continue;
        if (const auto found = loaded->byName.find(name); found != loaded->byName.end()) return found->second;
    }
    LOG_ERROR("%s is in none of the loaded sprite sheets", name.c_str());
    return {};
}

}  // namespace engine
