#pragma once

#include <algorithm>

#include "Engine/Scene/Sprite.h"

// A piece of terrain of any size, put together from cuts of a few frames. Its position is its bottom left
// corner.
class TiledNode : public engine::Node {
protected:
    // Fills the box with the top left part of the frame. Null when the frame is missing.
    engine::Sprite* addTile(const std::string& frameName, engine::Rect box, int tag = NoTag);
    // Lights the node's left end and shades its right one.
    void addEdges(int leftTag = NoTag, int rightTag = NoTag);

    // Cuts a length into pieces of at most `longest`, and hands `visit` the start and the length of each.
    static void forEachPiece(float length, float longest, auto&& visit) {
        for (float start = 0; start < length; start += longest)
            visit(start, std::min(longest, length - start));
    }
    // Cuts the node into boxes of at most that size, column by column.
    void forEachTile(engine::Size largest, auto&& visit) const {
        forEachPiece(size().width, largest.width, [&](float x, float width) {
            forEachPiece(size().height, largest.height, [&](float y, float height) {
                visit(engine::Rect{{x, y}, {width, height}});
            });
        });
    }
};
