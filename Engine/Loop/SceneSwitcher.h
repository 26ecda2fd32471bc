#pragma once

#include <optional>

#include "Engine/Scene/Scene.h"

namespace engine {

// Holds the scene on show and replaces it by the next, at once or through black.
class SceneSwitcher {
public:
    // Takes effect with the next `advance`. It wins over a replacement that is waiting or under way.
    void request(Scene* scene, float fadeSeconds);
    void advance(float seconds);
    // Lets every scene leave.
    void clear();

    // Null during a fade.
    Scene* running() const { return fade ? nullptr : shown.get(); }
    bool isSwitching() const { return requested || fade; }

    void collectBusy(std::vector<Ref<Node>>& busy) const;
    void render(DrawList& list, float blend) const;
    // The scene that is coming in while the curtain still hides it. False when there is none.
    bool renderIncoming(DrawList& list) const;

private:
    struct Replacement {
        Ref<Scene> scene;
        float duration;
        double elapsed = 0;

        float share() const { return static_cast<float>(elapsed / duration); }
        bool showsNewScene() const { return share() >= 0.5f; }
        float darkness() const { return 1 - std::abs(2 * share() - 1); }
    };

    void begin(Replacement next);
    void finish();

    Ref<Scene> shown;
    std::optional<Replacement> requested;
    std::optional<Replacement> fade;
};

}  // namespace engine
