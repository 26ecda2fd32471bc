#include "Engine/Render/DrawList.h"

#include <algorithm>

#include "Engine/Render/Texture.h"

namespace engine {

std::array<DrawList::Vertex, DrawList::Quad::Corners> DrawList::Quad::filling(
    Rect box, const std::uint8_t (&color)[4]) {
    const auto corner = [&](float x, float y) {
        return Vertex{{x, y}, {}, {color[0], color[1], color[2], color[3]}};
    };
    return of(corner(box.minX(), box.maxY()), corner(box.maxX(), box.maxY()), corner(box.minX(), box.minY()),
              corner(box.maxX(), box.minY()));
}

std::array<Point, 4> DrawList::Quad::outline() const {
    return {(*this)[TopLeft].position, (*this)[BottomLeft].position, (*this)[BottomRight].position,
            (*this)[TopRight].position};
}

Rect DrawList::Quad::bounds() const {
    Rect bounds{corners[0].position, {}};
    for (const Vertex& corner : corners.subspan<1>()) bounds = unite(bounds, {corner.position, {}});
    return bounds;
}

void DrawList::begin(Size size) {
    view = {{}, size};
    clipBox = view;
    backdropColor = Black;
    stencil = Stencil::Off;
    holeCount = 0;
    dropAll();
}

void DrawList::setStencil(Stencil mode) {
    stencil = mode;
    if (mode != Stencil::Cut) return;
    ++holeCount;
    holeStart = batchCount;
    holeBounds.reset();
}

void DrawList::dropAll() {
    batchCount = 0;
    uprightQuads.clear();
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
        dropAll();
        backdropColor = brush.tint;
    } else {
        addQuad(brush, box, nullptr, {}, true);
    }
}

// What an opaque box over the whole view hides need not be drawn.
bool DrawList::hidesView(const Brush& brush, Rect box) const {
    return paintsWholeView(brush.toWindow.bounds(box.origin, box.size)) && stencil == Stencil::Off &&
           brush.toWindow.isUpright();
}

// A clip narrower than the view keeps a box that reaches over the view from painting what lies outside it.
bool DrawList::paintsWholeView(Rect bounds) const { return bounds.covers(view) && clipBox.covers(view); }

void DrawList::addQuad(const Brush& brush, Rect box, Texture* texture, Rect texels, bool isOpaque) {
    const Rect bounds = brush.toWindow.bounds(box.origin, box.size);
    // A box that only touches the view's edge, or its clip's, shows nothing of itself.
    if (brush.opacity == 0 || !bounds.sharesAreaWith(clipBox)) return;
    const bool mustBlend = !isOpaque || brush.opacity < 255;
    const bool isUpright = brush.toWindow.isUpright();
    const bool isUprightAlone = isUpright && stencil == Stencil::Off;
    if (!mustBlend && hidesView(brush, box)) {
        dropAll();
    } else if (!mustBlend && isUprightAlone) {
        // Drawn only within the clip, it hides only what lies there. Without one it is not cut to the view,
        // so that a quad under it that reaches past the view's edge is left out too: nothing shows there.
        hideUnder(clipBox == view ? bounds : overlap(bounds, clipBox));
    } else if (!mustBlend && isUpright && stencil == Stencil::Around && paintsWholeView(bounds)) {
        showOnlyThroughHole();
    }
    if (stencil == Stencil::Cut) holeBounds = holeBounds ? unite(*holeBounds, bounds) : bounds;

    const auto faded = [&](std::uint8_t channel) { return multiply(channel, brush.opacity); };
    const auto corner = [&](float x, float y, float u, float v) {
        return Vertex{brush.toWindow({x, y}),
                      {u, v},
                      {faded(brush.tint.r), faded(brush.tint.g), faded(brush.tint.b), brush.opacity}};
    };
    const Vertex topLeft = corner(box.minX(), box.maxY(), texels.minX(), texels.minY());
    const Vertex topRight = corner(box.maxX(), box.maxY(), texels.maxX(), texels.minY());
    const Vertex bottomLeft = corner(box.minX(), box.minY(), texels.minX(), texels.maxY());
    const Vertex bottomRight = corner(box.maxX(), box.minY(), texels.maxX(), texels.maxY());

    Batch& batch = batchFor(texture, mustBlend, isUpright, bounds);
    if (isUprightAlone) uprightQuads.push_back({std::size_t(&batch - storage.data()), batch.vertices.size()});
    const auto corners = Quad::of(topLeft, topRight, bottomLeft, bottomRight);
    batch.vertices.insert(batch.vertices.end(), corners.begin(), corners.end());
}

// An opaque upright box hides what lies under it of the upright quads before it, as it is drawn after all
// that it overlaps. A quad wholly under it is left out, and one that it covers from side to side over one
// end is cut back to what still shows, its texels with it.
void DrawList::hideUnder(Rect cover) {
    for (const UprightQuad& quad : uprightQuads) {
        Vertex* const corners = storage[quad.batch].vertices.data() + quad.first;
        const Rect shown = Quad(corners).bounds();
        if (!shown.sharesAreaWith(cover)) continue;
        const bool isCoveredAcross = cover.minX() <= shown.minX() && cover.maxX() >= shown.maxX();
        const bool isCoveredDown = cover.minY() <= shown.minY() && cover.maxY() >= shown.maxY();
        if (isCoveredAcross && isCoveredDown) {
            std::fill_n(corners + 1, Quad::Corners - 1, corners[0]);
        } else if (isCoveredDown) {
            if (cover.minX() <= shown.minX()) cutBack(corners, &Point::x, shown.minX(), cover.maxX());
            if (cover.maxX() >= shown.maxX()) cutBack(corners, &Point::x, shown.maxX(), cover.minX());
        } else if (isCoveredAcross) {
            if (cover.minY() <= shown.minY()) cutBack(corners, &Point::y, shown.minY(), cover.maxY());
            if (cover.maxY() >= shown.maxY()) cutBack(corners, &Point::y, shown.maxY(), cover.minY());
        }
    }
}

// An opaque box around the hole that paints the whole view, with no clip to keep it in, leaves only the hole
// to show of what was drawn before the hole was cut: that is cut to the hole's box, which a scissor draws as
// it was, pixel for pixel, and no more.
void DrawList::showOnlyThroughHole() {
    if (!holeBounds) return;
    for (std::size_t i = 0; i < holeStart; ++i) storage[i].clip = overlap(storage[i].clip, *holeBounds);
}

// Moves the corners at `from` along the axis to `to`, and their texels to what was there.
void DrawList::cutBack(Vertex* corners, float Point::*axis, float from, float to) {
    for (int i = 0; i < Quad::Corners; ++i) {
        Vertex& moved = corners[i];
        if (moved.position.*axis != from) continue;
        // Its partner at the far end has the same place along the other axis.
        const Vertex* far = nullptr;
        for (int j = 0; j < Quad::Corners && !far; ++j) {
            const bool isAcross = corners[j].position.*axis != from;
            const bool isInLine = (axis == &Point::x ? corners[j].position.y == moved.position.y
                                                     : corners[j].position.x == moved.position.x);
            if (isAcross && isInLine) far = &corners[j];
        }
        if (!far) continue;
        const float share = (to - from) / (far->position.*axis - from);
        moved.texel = moved.texel + (far->texel - moved.texel) * share;
        moved.position.*axis = to;
    }
}

DrawList::Batch& DrawList::batchFor(Texture* texture, bool mustBlend, bool isUpright, Rect bounds) {
    // A quad may join an earlier batch as long as it overlaps nothing that was added since. Blending or not
    // is a draw call's own, so a quad takes a batch that does as it needs where it can. Else it shares the
    // nearest batch of its texture, which then blends, as an opaque quad may blend as well: leaving out the
    // blending of a small opaque quad saves less than the draw call that it would cost.
    const bool isLarge = isLargeShare(bounds);
    Batch* nearest = nullptr;
    const int hole = stencil == Stencil::Off ? 0 : holeCount;
    const auto isAlike = [&](const Batch& batch) {
        return batch.stencil == stencil && batch.hole == hole && batch.clip == clipBox;
    };
    for (std::size_t i = batchCount; i-- > 0 && isAlike(storage[i]);) {
        Batch& batch = storage[i];
        if (batch.texture == texture && batch.blends == mustBlend) return joined(batch, isUpright, bounds);
        const bool staysOpaque = mustBlend ? isLargeShare(batch.bounds) : isLarge;
        if (batch.texture == texture && !nearest && !staysOpaque) nearest = &batch;
        if (batch.bounds.sharesAreaWith(bounds)) break;
    }
    if (nearest) {
        nearest->blends = true;
        return joined(*nearest, isUpright, bounds);
    }

    if (batchCount == storage.size()) storage.emplace_back();
    Batch& batch = storage[batchCount++];
    batch.texture = texture;
    batch.stencil = stencil;
    batch.hole = hole;
    batch.clip = clipBox;
    batch.blends = mustBlend;
    batch.isUpright = isUpright;
    batch.bounds = bounds;
    batch.vertices.clear();
    return batch;
}

bool DrawList::isLargeShare(Rect bounds) const {
    // A sixth of the view, such as a band across the whole of it: blending that much costs a software
    // renderer more than a draw call.
    constexpr float LargeShareOfView = 1.f / 6;
    return bounds.size.width * bounds.size.height >= LargeShareOfView * view.size.width * view.size.height;
}

DrawList::Batch& DrawList::joined(Batch& batch, bool isUpright, Rect bounds) {
    batch.bounds = unite(batch.bounds, bounds);
    batch.isUpright = batch.isUpright && isUpright;
    return batch;
}

}  // namespace engine
