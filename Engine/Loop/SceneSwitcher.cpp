/*
 * Keeps one scene shown and at most one fading in, and holds a request back until the next
 * `advance`. During a fade both scenes are entered and collected as busy, but one alone is drawn
 * under the black fill: the old one for the first half, the new one after it.
 */
#include "Engine/Loop/SceneSwitcher.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/DrawList.h"

namespace engine {

void SceneSwitcher::request(Scene* scene, float fadeSeconds) {
    if (!scene) return ENGINE_FAIL("there is no scene to show");
    requested = Replacement{scene, fadeSeconds};
}

void SceneSwitcher::advance(float seconds) {
    if (requested) begin(*std::exchange(requested, std::nullopt));
    if (!fade) return;
    fade->elapsed += seconds;
    // A fade of length 0 ends in the same call that began it, so its share, a division by the
    // duration, is not asked for.
    if (fade->elapsed >= fade->duration - Action::Tolerance) finish();
}

void SceneSwitcher::clear() {
    if (shown) shown->exit();
    if (fade) fade->scene->exit();
    *this = {};
}

// A fade of 1 second caught at 0.3 has a darkness of 0.6. A next one of 2 seconds then starts at
// 0.6, which is again a share of 0.3 and a darkness of 0.6.
void SceneSwitcher::begin(Replacement next) {
    if (fade) {
        // Whichever scene is visible goes on darkening from where it is; the other one leaves.
        next.elapsed = fade->darkness() * next.duration / 2;
        if (fade->showsNewScene()) std::swap(shown, fade->scene);
        // Null after the swap if the fade brought in the very first scene.
        if (fade->scene) fade->scene->exit();
    }
    fade = std::move(next);
    fade->scene->enter();
}

void SceneSwitcher::finish() {
    if (shown) shown->exit();
    // The fade is emptied before `finishEntry`, so whatever that calls already finds the scene
    // running.
    shown = std::exchange(fade, std::nullopt)->scene;
    shown->finishEntry();
}

void SceneSwitcher::collectBusy(std::vector<Ref<Node>>& busy) const {
    if (shown) shown->collectBusy(busy);
    if (fade) fade->scene->collectBusy(busy);
}

bool SceneSwitcher::renderIncoming(DrawList& list) const {
    if (!fade || fade->showsNewScene()) return false;
    fade->scene->render(list, {}, 1);
    return true;
}

void SceneSwitcher::render(DrawList& list, float blend) const {
    const Scene* visible = fade && fade->showsNewScene() ? fade->scene : shown;
    if (visible) visible->render(list, {}, blend);
    if (fade) list.addFill({{}, Black, static_cast<std::uint8_t>(255 * fade->darkness())}, {{}, list.size()});
}

}  // namespace engine
