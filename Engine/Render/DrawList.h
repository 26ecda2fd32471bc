#pragma once

#include <array>
#include <cstdint>
#include <optional>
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
    // A box as it is drawn: six corners, two triangles, in the one order that every quad has.
    struct Quad {
        static constexpr int Corners = 6;
        enum Corner { TopLeft = 0, BottomLeft = 1, TopRight = 2, BottomRight = 5 };

        // Top and left are where the box's own top and left came to lie.
        static std::array<Vertex, Corners> of(const Vertex& topLeft, const Vertex& topRight,
                                              const Vertex& bottomLeft, const Vertex& bottomRight) {
            return {topLeft, bottomLeft, topRight, topRight, bottomLeft, bottomRight};
        }
        // An upright box of one colour, from its place in the window.
        static std::array<Vertex, Corners> filling(Rect box, const std::uint8_t (&color)[4]);

        explicit Quad(const Vertex* first) : corners(first, Corners) {}
        const Vertex& operator[](Corner corner) const { return corners[corner]; }
        // Its corners once each, in order around it.
        std::array<Point, 4> outline() const;
        // The upright box around it.
        Rect bounds() const;

        std::span<const Vertex, Corners> corners;
    };
    // One draw call.
    struct Batch {
        Texture* texture;  // null for plain colour
        Stencil stencil;
        int hole;        // of the frame, counted from 1, that its stencil cuts or goes around; 0 without one
        Rect clip;       // what of the view it may draw into; the whole view unless it is cut to a box
        bool blends;     // with what lies below; an opaque batch hides it
        bool isUpright;  // every quad of it is an upright box
        Rect bounds;
        std::vector<Vertex> vertices;  // six to a quad

        std::size_t quadCount() const { return vertices.size() / Quad::Corners; }
        Quad quad(std::size_t index) const { return Quad(&vertices[index * Quad::Corners]); }
    };

    // Empties the list for a picture of that size, in units. What lies outside it is left out.
    void begin(Size size);
    // Cutting starts a new hole, and what is drawn around goes around that one alone, even where its
    // stencil drew nothing.
    void setStencil(Stencil mode);
    bool isCuttingHoles() const { return stencil == Stencil::Cut; }
    // What is added from now on shows only within that box of the view, which the renderer cuts it to.
    // The whole view ends the cut.
    void setClip(Rect box) { clipBox = overlap(box, view); }
    Rect clip() const { return clipBox; }

    // Fills `box` with those pixels of the texture; a negative width or height of theirs mirrors them.
    // Pixels that are known to be opaque need no blending.
    void addPicture(const Brush& brush, Rect box, Texture& texture, Rect pixels, bool isOpaque = false);
    void addFill(const Brush& brush, Rect box);

    Size size() const { return view.size; }
    Color backdrop() const { return backdropColor; }
    std::span<const Batch> batches() const { return {storage.data(), batchCount}; }

private:
    // Where a quad that may be hidden lies: its batch, and its first corner there.
    struct UprightQuad {
        std::size_t batch;
        std::size_t first;
    };

    void dropAll();
    void addQuad(const Brush& brush, Rect box, Texture* texture, Rect texels, bool isOpaque);
    Batch& batchFor(Texture* texture, bool mustBlend, bool isUpright, Rect bounds);
    bool isLargeShare(Rect bounds) const;
    static Batch& joined(Batch& batch, bool isUpright, Rect bounds);
    bool hidesView(const Brush& brush, Rect box) const;
    bool paintsWholeView(Rect bounds) const;
    void hideUnder(Rect cover);
    void showOnlyThroughHole();
    static void cutBack(Vertex* corners, float Point::*axis, float from, float to);

    Rect view;
    Rect clipBox;
    Color backdropColor;
    Stencil stencil = Stencil::Off;
    int holeCount = 0;
    std::size_t holeStart = 0;       // the first batch of the hole being cut
    std::optional<Rect> holeBounds;  // of what cuts it so far
    std::vector<Batch> storage;      // kept from frame to frame, so that a frame allocates nothing
    std::size_t batchCount = 0;
    std::vector<UprightQuad> uprightQuads;  // of this frame, in the order that they were added
};

}  // namespace engine
