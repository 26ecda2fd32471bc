#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Image.h"

namespace engine {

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

private:
    void drawBatch(const DrawList::Batch& batch, Size view);

    unsigned fillProgram;
    unsigned pictureProgram;
    unsigned cutProgram;
};

}  // namespace engine
