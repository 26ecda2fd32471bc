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

}  // namespace

void DrawList::begin(Size size) {
    view = {{}, size};
    backdropColor = Black;
    stencil = Stencil::Off;
    batchCount = 0;
}

void DrawList::addPicture(const Brush& brush, Rect box, Texture& texture, Rect pixels) {
    const float across = 1.f / texture.width;
    const float down = 1.f / texture.height;
    addQuad(brush, box, &texture,
            {{pixels.origin.x * across, pixels.origin.y * down},
             {pixels.size.width * across, pixels.size.height * down}});
}

void DrawList::addFill(const Brush& brush, Rect box) {
    // An opaque sky over the whole picture is far cheaper to clear to than to blend.
    const Rect bounds = brush.toWindow.bounds(box.origin, box.size);
    const bool coversView = bounds.contains({}) && bounds.contains({view.maxX(), view.maxY()});
    if (coversView && brush.opacity == 255 && stencil == Stencil::Off && isUpright(brush.toWindow)) {
        batchCount = 0;
        backdropColor = brush.tint;
    } else {
        addQuad(brush, box, nullptr, {});
    }
}

void DrawList::addQuad(const Brush& brush, Rect box, Texture* texture, Rect texels) {
    const Rect bounds = brush.toWindow.bounds(box.origin, box.size);
    if (brush.opacity == 0 || !bounds.intersects(view)) return;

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

    auto& vertices = batchFor(texture, bounds).vertices;
    vertices.insert(vertices.end(), {topLeft, bottomLeft, topRight, topRight, bottomLeft, bottomRight});
}

DrawList::Batch& DrawList::batchFor(Texture* texture, Rect bounds) {
    // A quad may join an earlier batch as long as it overlaps nothing that was added since.
    for (std::size_t i = batchCount; i-- > 0 && storage[i].stencil == stencil;) {
        Batch& batch = storage[i];
        if (batch.texture == texture) {
            batch.bounds = unite(batch.bounds, bounds);
            return batch;
        }
        if (batch.bounds.intersects(bounds)) break;
    }

    if (batchCount == storage.size()) storage.emplace_back();
    Batch& batch = storage[batchCount++];
    batch.texture = texture;
    batch.stencil = stencil;
    batch.bounds = bounds;
    batch.vertices.clear();
    return batch;
}

}  // namespace engine
