#pragma once

#include <memory>

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Image.h"

namespace engine {

class OffscreenSurface;

// Draws lists with the current OpenGL ES 2 context, which must outlive it.
class Renderer {
public:
    // The part of a surface to draw into, in pixels from its lower left corner.
    struct Viewport {
        int x, y, width, height;
    };

    Renderer();
    Renderer(const Renderer&) = delete;
    ~Renderer();

    // What lies outside the viewport turns black.
    void draw(const DrawList& list, Viewport viewport);
    Image drawToImage(const DrawList& list, int width, int height);
    // Whether a window without a stencil of its own has the list drawn off the screen first, and copied.
    static bool drawsOffscreen(const DrawList& list);
    // Builds what drawing the batch takes, its texture and its kind of draw call, and draws no pixel.
    void prepare(const DrawList::Batch& batch, Size view);

private:
    struct Program {
        unsigned name;
        int viewSize;  // the uniform's location
    };
    static Program makeProgram(const char* fragmentBody);

    void drawInPlace(const DrawList& list, Viewport viewport, bool cutsByPicture);
    void drawAroundPicture(const DrawList::Batch& cut, const DrawList::Batch& boxes, Size view);
    void drawWithOwnStencil(const DrawList& list, Viewport viewport);
    void drawBatch(const DrawList::Batch& batch, Size view);
    bool clipTo(Rect clip, Size view, Viewport viewport) const;
    static void drawWith(const Program& program, bool blends, std::span<const DrawList::Vertex> vertices,
                         Size view);
    static void drawVertices(std::span<const DrawList::Vertex> vertices);

    Program fillProgram;
    Program pictureProgram;
    Program cutProgram;
    Program aroundProgram;
    Program copyProgram;
    float subpixels;                                // the steps of the rasteriser's grid in a pixel
    std::unique_ptr<OffscreenSurface> holeSurface;  // made when first needed
    std::vector<DrawList::Vertex> aroundHole;  // kept from frame to frame, so that a frame allocates nothing
};

}  // namespace engine
