#pragma once

#include "Engine/Actions/Actions.h"
#include "Engine/Scene/ColorLayer.h"
#include "Tests/Support/EngineTest.h"

inline constexpr engine::Color Red{255, 0, 0};
inline constexpr engine::Color Green{0, 255, 0};
inline constexpr engine::Color Blue{0, 0, 255};

// An empty scene that is running.
class SceneTest : public EngineTest {
protected:
    SceneTest() { show(scene); }
    // Touches still down are cancelled now, while the events that their listeners note still exist.
    ~SceneTest() override { engine::mainLoop().shutDown(); }

    template <class T>
    T* add(T* node, int zOrder = 0) {
        scene->addChild(node, zOrder);
        return node;
    }
    static engine::ColorLayer* box(engine::Color color, engine::Rect rect) {
        return engine::ColorLayer::create(color, 255, rect);
    }
    engine::Script note(std::string event) {
        return engine::call([this, event] { events.push_back(event); });
    }

    engine::Ref<engine::Scene> scene = engine::Scene::create();
    std::vector<std::string> events;
};
