#pragma once

#include "Engine/Render/SpriteSheet.h"
#include "Engine/Scene/Sprite.h"
#include "Tests/Support/GameTest.h"

// For a single view of the game, on an empty screen.
class ViewTest : public GameTest {
protected:
    template <class View>
    static View* showAlone(View* view) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(view);
        show(scene);
        return view;
    }
};

MATCHER_P(ShowsFrame, name, "") {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&*arg);
    return sprite && sprite->frame().pixels == engine::SpriteSheet::frame(name).pixels;
}
