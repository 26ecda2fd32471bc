#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Render/Transform.h"

namespace engine {

class Texture;

// Where and how something is drawn.
struct Brush {
    Transform toWindow;
    Color tint = White;
    std::uint8_t opacity = 255;
};

// The quads of one frame, gathered into as few draw calls as their order allows.
class DrawList {
public:
    enum class Stencil {
        Off,
        Cut,     // quads draw nothing, but cut a hole in their shape
        Around,  // quads are drawn around the hole
    };
    struct Vertex {
        Point position;
        Point texel;
        std::uint8_t color[4];  // premultiplied
    };
    // One draw call.
    struct Batch {
        Texture* texture;  // null for plain colour
        Stencil stencil;
        bool blends;  // with what lies below; an opaque batch hides it
        Rect bounds;
        std::vector<Vertex> vertices;  // six to a quad
    };

    // Empties the list for a picture of that size, in units. What lies outside it is left out.
    void begin(Size size);
    void setStencil(Stencil mode) { stencil = mode; }
    bool isCuttingHoles() const { return stencil == Stencil::Cut; }

    // Fills `box` with those pixels of the texture; a negative width or height of theirs mirrors them.
    // Pixels that are known to be opaque need no blending.
    void addPicture(const Brush& brush, Rect box, Texture& texture, Rect pixels, bool isOpaque = false);
    void addFill(const Brush& brush, Rect box);

    Size size() const { return view.size; }
    Color backdrop() const { return backdropColor; }
    std::span<const Batch> batches() const { return {storage.data(), batchCount}; }

private:
    static constexpr int CornersOfAQuad = 6;
    // Where a quad that may be hidden lies: its batch, and its first corner there.
    struct UprightQuad {
        std::size_t batch;
        std::size_t first;
    };

    void dropAll();
    void addQuad(const Brush& brush, Rect box, Texture* texture, Rect texels, bool isOpaque);
    Batch& batchFor(Texture* texture, bool mustBlend, Rect bounds);
    bool isLargeShare(Rect bounds) const;
    static Batch& joined(Batch& batch, Rect bounds);
    bool hidesView(const Brush& brush, Rect box) const;
    void hideUnder(Rect cover);
    static Rect boundsOf(const Vertex* corners);
    static void cutBack(Vertex* corners, float Point::*axis, float from, float to);

    Rect view;
    Color backdropColor;
    Stencil stencil = Stencil::Off;
    std::vector<Batch> storage;  // kept from frame to frame, so that a frame allocates nothing
    std::size_t batchCount = 0;
    std::vector<UprightQuad> uprightQuads;  // of this frame, in the order that they were added
};

}  // namespace engine
