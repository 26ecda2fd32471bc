#pragma once

#include <string>

#include "Engine/Render/BitmapFont.h"
#include "Engine/Scene/Node.h"

namespace engine {

// One line of UTF-8 text in a bitmap font, anchored at its centre.
class Label : public Node {
public:
    // Never null: a missing font is an error in the log, and the label draws nothing.
    static Label* create(const std::string& text, const std::string& fontFile) {
        return make<Label>(text, fontFile);
    }
    bool init(const std::string& text, const std::string& fontFile);

    const std::string& text() const { return shownText; }
    void setText(const std::string& text);

protected:
    void draw(DrawList& list, const Brush& brush) const override;

private:
    struct Letter {
        Rect box;
        Rect pixels;
    };

    void layOut();

    std::shared_ptr<const BitmapFont> font;
    std::string shownText;
    std::vector<Letter> letters;
};

}  // namespace engine
