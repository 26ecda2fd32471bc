#pragma once

#include "Classes/App/Services/SceneTags.h"
#include "Engine/Loop/MainLoop.h"

// Every screen is the one child of a plain scene, under its tag.
inline engine::Scene* sceneAround(engine::Node* screen, SceneTags tag) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(screen, 0, static_cast<int>(tag));
    return scene;
}

// Null when another screen is running, or none is.
template <class Screen = engine::Node>
Screen* runningScreen(SceneTags tag) {
    const engine::Scene* scene = engine::mainLoop().runningScene();
    return scene ? scene->child<Screen>(static_cast<int>(tag)) : nullptr;
}
