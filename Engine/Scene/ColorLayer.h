#pragma once

#include "Engine/Scene/Layer.h"

namespace engine {

// A box of one colour, by default over the whole window.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color, std::uint8_t opacity = 255, Rect box = {{}, windowSize()}) {
        return make<ColorLayer>(color, opacity, box);
    }
    bool init(Color color, std::uint8_t opacity, Rect box);

protected:
    void draw(DrawList& list, const Brush& brush) const override;
};

}  // namespace engine
