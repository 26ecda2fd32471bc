#pragma once

#include <string>

#include "Engine/Render/SpriteFrame.h"

namespace engine {

// While one of these lives, the frames of its property list can be found by name. Holders of the same
// sheet share it, so a screen that leaves cannot take the pictures from the one that follows.
class SpriteSheet {
public:
    explicit SpriteSheet(const std::string& plistName);

    // Starts reading the sheet's picture on a thread of its own, as `Texture::readAhead` does, so that a
    // sheet of that name made while the returned holder lives costs little more than reading its list of
    // frames.
    static std::shared_ptr<const void> readAhead(const std::string& plistName);

    // An empty frame, with an error in the log, when no loaded sheet has that name.
    static SpriteFrame frame(const std::string& name);

private:
    struct Frames;

    std::shared_ptr<const Frames> frames;
};

}  // namespace engine
