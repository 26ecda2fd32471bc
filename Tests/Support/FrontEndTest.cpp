/*
 * Finds what a player could see by walking the tree of the running scene, and taps it by its
 * picture. The visible nodes that reach into the window are gathered first, then narrowed to
 * sprites with a given frame or to the texts of labels. Waiting counts steps of the main loop and
 * turns them into seconds.
 */
#include "Tests/Support/FrontEndTest.h"

#include <algorithm>

#include "Engine/Widgets/Label.h"
#include "Tools/Fixtures/Progress.h"

using namespace engine;

namespace {

// A hidden node takes its whole subtree with it. A parent is listed before its children, and null
// adds nothing.
void collectVisible(Node* node, std::vector<Node*>& found) {
    if (!node || !node->isVisible()) return;
    found.push_back(node);
    for (Node* child : node->children()) collectVisible(child, found);
}

}  // namespace

void FrontEndTest::clearStagesUpTo(int lastStage, int triesEach) { ::clearStagesUpTo(lastStage, triesEach); }

Rect FrontEndTest::boxInWindow(const Node* node) { return node->toWindow().bounds({}, node->size()); }

std::vector<Node*> FrontEndTest::nodesInSight() {
    // One unit smaller on each side, so a node that just touches the window's edge does not count.
    const Rect inside{{1, 1}, {windowSize().width - 2, windowSize().height - 2}};
    std::vector<Node*> nodes;
    collectVisible(mainLoop().runningScene(), nodes);
    std::erase_if(nodes, [&](const Node* node) { return !inside.intersects(boxInWindow(node)); });
    return nodes;
}

std::vector<Sprite*> FrontEndTest::inSight(const std::string& frameName) {
    const SpriteFrame frame = SpriteSheet::frame(frameName);
    std::vector<Sprite*> sprites;
    for (Node* node : nodesInSight()) {
        auto* sprite = dynamic_cast<Sprite*>(node);
        // Frames can share a texture, so the pixels must match too.
        if (sprite && sprite->frame().texture == frame.texture && sprite->frame().pixels == frame.pixels) {
            sprites.push_back(sprite);
        }
    }
    return sprites;
}

std::vector<std::string> FrontEndTest::textsInSight() {
    std::vector<std::string> texts;
    for (Node* node : nodesInSight()) {
        if (auto* label = dynamic_cast<Label*>(node)) texts.push_back(label->text());
    }
    return texts;
}

void FrontEndTest::tapPicture(const std::string& frameName) {
    const std::vector<Sprite*> sprites = inSight(frameName);
    ASSERT_EQ(sprites.size(), 1u) << frameName;
    tap(sprites.front());
}

void FrontEndTest::tapStageOnMap(int stage) {
    const std::vector<Sprite*> plates = inSight("select_stage_frame.png");
    ASSERT_EQ(plates.size(), 4u);
    // Stage 6 gives (6 - 1) % 4 = 1, the second plate. Its part of the map must already be
    // showing.
    tap(plates[(stage - 1) % 4]);
}

float FrontEndTest::secondsUntil(const std::function<bool()>& condition) {
    // The condition is tested once before the first step, which brings this to 0. Holding after 45
    // steps gives 0.5 seconds.
    int steps = -1;
    EXPECT_TRUE(runUntil([&] { return ++steps, condition(); }, 60));
    return steps * StepSeconds;
}

float FrontEndTest::secondsUntilScreen(SceneTags tag) {
    return secondsUntil([tag] { return runningScreen(tag) != nullptr; });
}

int FrontEndTest::timesHeard(const std::string& sound) const {
    return int(std::ranges::count(sounds, sound));
}

void FrontEndTest::forgetCallsAndSounds() {
    java.calls.clear();
    sounds.clear();
}
