#pragma once

#include <string>

#include "Engine/Render/SpriteFrame.h"
#include "Engine/Scene/Node.h"

namespace engine {

// A node that shows a picture, anchored at its centre.
class Sprite : public Node {
public:
    // Never null: a missing picture is an error in the log, and the sprite draws nothing.
    static Sprite* create(const std::string& frameName);
    static Sprite* createFromFile(const std::string& fileName);

    Sprite() { setAnchor(Anchor::Centre); }
    // Shows that frame of the loaded sheets. False when there is none.
    bool initWithFrameName(const std::string& frameName);

    const SpriteFrame& frame() const { return picture; }
    // The sprite takes the frame's size.
    void setFrame(SpriteFrame frame);
    void showFrame(const std::string& frameName);
    // Shows only the top left part of the frame. A side longer than the frame's is stretched.
    void crop(Size part);

    bool isFlippedX() const { return flippedX; }
    void setFlippedX(bool flipped) { flippedX = flipped; }
    void setFlippedY(bool flipped) { flippedY = flipped; }

protected:
    void draw(DrawList& list, const Brush& brush) const override;

private:
    void drawPart(DrawList& list, const Brush& brush, Rect pixels) const;

    SpriteFrame picture;
    bool flippedX = false;
    bool flippedY = false;
};

}  // namespace engine
