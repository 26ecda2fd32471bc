#pragma once

#include <set>
#include <utility>

#include "Engine/Render/DrawList.h"

namespace engine {

class Renderer;

// Readies pictures that are not on show yet, a little at a time, so that their first frame costs no more
// than the frames after it: each of their textures goes to the graphics card, and each kind of draw call
// that they make is built once, blended and not. A software rasteriser builds code for each kind when it is
// first drawn.
class Preparation {
public:
    // Does one thing that drawing the list will need and that is not done yet; false when there was none.
    bool advance(Renderer& renderer, const DrawList& list);

private:
    using Kind = std::pair<const Texture*, bool>;  // a texture (null: plain colour), and whether it blends
    std::set<Kind> built;
};

}  // namespace engine
