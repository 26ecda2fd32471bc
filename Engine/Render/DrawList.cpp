#include "Engine/Render/DrawList.h"

#include <algorithm>

#include "Engine/Render/Texture.h"

namespace engine {
namespace {

Rect unite(Rect a, Rect b) {
    const Point corner{std::min(a.minX(), b.minX()), std::min(a.minY(), b.minY())};
    return {corner, {std::max(a.maxX(), b.maxX()) - corner.x, std::max(a.maxY(), b.maxY()) - corner.y}};
}

bool isUpright(const Transform& transform) { return transform.xAxis.y == 0 && transform.yAxis.x == 0; }

// A box that only touches the view's edge shows nothing of itself.
bool overlaps(Rect a, Rect b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

}  // namespace

void DrawList::begin(Size size) {
    view = {{}, size};
    backdropColor = Black;
    stencil = Stencil::Off;
    batchCount = 0;
}

void DrawList::addPicture(const Brush& brush, Rect box, Texture& texture, Rect pixels, bool isOpaque) {
    const float across = 1.f / texture.width;
    const float down = 1.f / texture.height;
    addQuad(brush, box, &texture,
            {{pixels.origin.x * across, pixels.origin.y * down},
             {pixels.size.width * across, pixels.size.height * down}},
            isOpaque);
}

void DrawList::addFill(const Brush& brush, Rect box) {
    // An opaque sky over the whole picture is far cheaper to clear to than to blend.
    if (brush.opacity == 255 && hidesView(brush, box)) {
        batchCount = 0;
        backdropColor = brush.tint;
    } else {
        addQuad(brush, box, nullptr, {}, true);
    }
}

// What an opaque box over the whole view hides need not be drawn.
bool DrawList::hidesView(const Brush& brush, Rect box) const {
    const Rect bounds = brush.toWindow.bounds(box.origin, box.size);
    const bool coversView = bounds.contains({}) && bounds.contains({view.maxX(), view.maxY()});
    return coversView && stencil == Stencil::Off && isUpright(brush.toWindow);
}

void DrawList::addQuad(const Brush& brush, Rect box, Texture* texture, Rect texels, bool isOpaque) {
    const Rect bounds = brush.toWindow.bounds(box.origin, box.size);
    if (brush.opacity == 0 || !overlaps(bounds, view)) return;
    const bool mustBlend = !isOpaque || brush.opacity < 255;
    if (!mustBlend && hidesView(brush, box)) batchCount = 0;

    const auto faded = [&](std::uint8_t channel) { return std::uint8_t(channel * brush.opacity / 255); };
    const auto corner = [&](float x, float y, float u, float v) {
        return Vertex{brush.toWindow({x, y}),
                      {u, v},
                      {faded(brush.tint.r), faded(brush.tint.g), faded(brush.tint.b), brush.opacity}};
    };
    const Vertex topLeft = corner(box.minX(), box.maxY(), texels.minX(), texels.minY());
    const Vertex topRight = corner(box.maxX(), box.maxY(), texels.maxX(), texels.minY());
    const Vertex bottomLeft = corner(box.minX(), box.minY(), texels.minX(), texels.maxY());
    const Vertex bottomRight = corner(box.maxX(), box.minY(), texels.maxX(), texels.maxY());

    auto& vertices = batchFor(texture, mustBlend, bounds).vertices;
    vertices.insert(vertices.end(), {topLeft, bottomLeft, topRight, topRight, bottomLeft, bottomRight});
}

DrawList::Batch& DrawList::batchFor(Texture* texture, bool mustBlend, Rect bounds) {
    // A quad may join an earlier batch as long as it overlaps nothing that was added since. Blending or not
    // is a draw call's own, so a quad takes a batch that does as it needs where it can. Else it shares the
    // nearest batch of its texture, which then blends, as an opaque quad may blend as well: leaving out the
    // blending of a small opaque quad saves less than the draw call that it would cost.
    const bool isLarge = isLargeShare(bounds);
    Batch* nearest = nullptr;
    for (std::size_t i = batchCount; i-- > 0 && storage[i].stencil == stencil;) {
        Batch& batch = storage[i];
        if (batch.texture == texture && batch.blends == mustBlend) return joined(batch, bounds);
        const bool staysOpaque = mustBlend ? isLargeShare(batch.bounds) : isLarge;
        if (batch.texture == texture && !nearest && !staysOpaque) nearest = &batch;
        if (overlaps(batch.bounds, bounds)) break;
    }
    if (nearest) {
        nearest->blends = true;
        return joined(*nearest, bounds);
    }

    if (batchCount == storage.size()) storage.emplace_back();
    Batch& batch = storage[batchCount++];
    batch.texture = texture;
    batch.stencil = stencil;
    batch.blends = mustBlend;
    batch.bounds = bounds;
    batch.vertices.clear();
    return batch;
}

bool DrawList::isLargeShare(Rect bounds) const {
    // A sixth of the view: the sea or a wide ground, whose blending costs a software renderer more than a
    // draw call.
    constexpr float LargeShareOfView = 1.f / 6;
    return bounds.size.width * bounds.size.height >= LargeShareOfView * view.size.width * view.size.height;
}

DrawList::Batch& DrawList::joined(Batch& batch, Rect bounds) {
    batch.bounds = unite(batch.bounds, bounds);
    return batch;
}

}  // namespace engine
