/*
 * Builds the screens and overlays on five displays and checks that their parts stand where they
 * should in the window. Each test prepares the saved progress, shows a screen and calls
 * inspectAfter, which lets time pass, keeps a picture, tests the numbers and buttons in sight and
 * hands a list of Parts to expectParts. A Part leads to its nodes by tags, and a Screen function
 * finds the root at the moment of looking. Because time only moves forward, successive inspections
 * of one screen follow its movie, and their seconds add up.
 */
#include <climits>

#include "Classes/Game/Layers/EndingLayer.h"
#include "Classes/Game/Layers/SplashLayer.h"
#include "Classes/Game/Scenes/AllClearScene.h"
#include "Classes/Game/Scenes/EndingScene.h"
#include "Classes/Game/Scenes/GameScene.h"
#include "Classes/Game/Scenes/SelectScene.h"
#include "Classes/Game/Scenes/TitleScene.h"
#include "Engine/Core/Format.h"
#include "Engine/Widgets/Label.h"
#include "Engine/Widgets/MenuItem.h"
#include "Engine/Widgets/PageView.h"
#include "Tests/Support/FrontEndTest.h"

using namespace engine;

namespace {

// One shape of display. The name also ends the names of the kept pictures, so two displays must
// not share one.
struct Display {
    const char* name;
    float width;
    Platform platform;
};

// GoogleTest finds this function by the type of its argument and uses it to print the parameter,
// so a failure shows the display's name and not its bytes.
void PrintTo(const Display& display, std::ostream* out) { *out << display.name; }

// How a named part of a screen is to be seen at the moment the screen is looked at.
enum class Seen {
    Inside,  // wholly within the window
    Across,  // reaching into the window: a picture that spans it may reach beyond its edges
    Away,    // not hidden, but waiting wholly outside the window
    Hidden,
};

// A part of a screen, found by the tags that lead to it from the screen. The last tag may be shared.
struct Part {
    const char* name;
    // One tag for each level below the root: {2, 0, 3} means the children tagged 3 of those tagged
    // 0 of those tagged 2.
    std::vector<int> tags;
    Seen seen = Seen::Inside;
    // The exact number of nodes to be found. A count of 0 demands that the part does not exist,
    // which is more than being hidden.
    std::size_t count = 1;
};

// Stands for every child, where a Part gives its children no tags.
constexpr int EachChild = INT_MAX;
// The tag of the PageView on the map screen, used both to find the page in sight and to check the
// view itself.
constexpr int MapPages = 1;

using Screen = std::function<Node*()>;

// Every screen and overlay on every shape of display. QUILLMOOR_PICTURES keeps a picture of each.
class FrontEndLayout : public FrontEndTest, public testing::WithParamInterface<Display> {
protected:
    // The width and the platform are set before the body of the test runs, so the screens are
    // built for this display from the start.
    FrontEndLayout() {
        setWindowWidth(GetParam().width);
        device.platform = GetParam().platform;
    }

    // Returns a function and not the node, because the screen is often replaced between
    // inspections and a kept pointer could outlive it.
    static Screen screen(SceneTags tag) {
        return [tag] { return runningScreen(tag); };
    }
    // Gives null while the screen or the overlay is not there, which expectParts reports as a
    // failure.
    static Screen overlay(SceneTags tag, int overlayTag) {
        return [=] {
            Node* under = runningScreen(tag);
            return under ? under->child(overlayTag) : nullptr;
        };
    }
    // An overlay that the test lays over the running screen.
    static Screen laidOver(int tag) {
        return [tag] { return mainLoop().runningScene()->child(tag); };
    }
    // The map's page in sight.
    static Node* shownPage() {
        // The page is asked for anew at each inspection, since the map turns its pages by swipes
        // and during its movies. A missing map or view gives null.
        Node* map = runningScreen(SceneTags::SelectTag);
        auto* pages = map ? map->child<PageView>(MapPages) : nullptr;
        return pages ? pages->page(pages->currentPage()) : nullptr;
    }

    // Expects every number and every button to lie inside the window, and each part to be seen as it says.
    void inspectAfter(float seconds, const std::string& name, const Screen& shown,
                      const std::vector<Part>& parts) {
        // Time passes first, so seconds counts from the previous look at this screen. With 0 the
        // screen is checked as it stands after show.
        runFor(seconds);
        keepPicture(name + "-" + GetParam().name);
        // Goes through all nodes in sight and not just the listed parts, so a label or button that
        // no Part mentions is held to the window too.
        for (const Node* node : nodesInSight()) {
            if (dynamic_cast<const Label*>(node) || dynamic_cast<const MenuItem*>(node)) {
                EXPECT_TRUE(isInside(boxInWindow(node))) << name;
            }
        }
        expectParts(name, shown, parts);
    }

    static void expectParts(const std::string& name, const Screen& shown, const std::vector<Part>& parts) {
        const Node* root = shown();
        // A missing root ends this method only, and the test goes on with its next screen.
        ASSERT_TRUE(root) << name;
        for (const Part& part : parts) {
            const std::vector<const Node*> found = partsUnder(root, part.tags);
            // A wrong count does not stop the check: the nodes that were found are still tested
            // below.
            EXPECT_EQ(found.size(), part.count) << name << ": " << part.name;
            for (const Node* node : found) {
                EXPECT_TRUE(isSeenAs(node, part.seen))
                    << name << ": " << part.name << " at " << testing::PrintToString(boxInWindow(node).origin)
                    << (isInSight(node) ? "" : ", hidden");
            }
        }
    }

private:
    // Walks down one level for each tag, keeping all matches, so nodes with the same tag are found
    // together. {2, EachChild} on a map page gives its four stages. A tag without a match leaves
    // the list empty to the end, and an empty list of tags gives the root itself.
    static std::vector<const Node*> partsUnder(const Node* root, const std::vector<int>& tags) {
        std::vector<const Node*> found{root};
        for (const int tag : tags) {
            std::vector<const Node*> below;
            for (const Node* node : found) {
                for (const Node* child : node->children()) {
                    if (tag == EachChild || child->tag() == tag) below.push_back(child);
                }
            }
            // The matches become the parents for the next tag.
            found = std::move(below);
        }
        return found;
    }

    // A node that has faded to an opacity of 0 counts as hidden, although it may still be showing.
    static bool isInSight(const Node* node) { return node->isShowing() && node->opacity() > 0; }

    // Tests two opposite corners, which is enough because box and window are both upright
    // rectangles. The window is widened by 0.01 on each side, so that an edge computed as 568.004
    // in a window of 568 still counts as inside.
    static bool isInside(const Rect& box) {
        constexpr float Rounding = 0.01f;
        const Rect window{{-Rounding, -Rounding},
                          {windowSize().width + 2 * Rounding, windowSize().height + 2 * Rounding}};
        // Twice the centre of a size is the whole size as an offset, which leads from the origin
        // to the opposite corner.
        return window.contains(box.origin) && window.contains(box.origin + box.size.centre() * 2);
    }

    // For Across and Away the window is narrowed by 1 on each side: at a width of 568 it runs from
    // 1 to 567. A picture that overlaps the edge by a mere 0.5 therefore counts as outside.
    static bool isSeenAs(const Node* node, Seen seen) {
        const Rect inner{{1, 1}, {windowSize().width - 2, windowSize().height - 2}};
        const Rect box = boxInWindow(node);
        // An empty label or a picture without a size would pass as a point inside the window, so
        // Inside asks for an area as well.
        const bool hasArea = box.size.width > 0 && box.size.height > 0;
        switch (seen) {
            case Seen::Inside: return isInSight(node) && hasArea && isInside(box);
            case Seen::Across: return isInSight(node) && inner.intersects(box);
            case Seen::Away: return isInSight(node) && !inner.intersects(box);
            // The place of the box does not matter here; a hidden part may lie within the window
            // or beyond it.
            case Seen::Hidden: return !isInSight(node);
        }
        return false;
    }
};

// The tests run once for each of these displays. "tablet" has the same width as "426", so a
// difference between the two comes from the platform alone.
INSTANTIATE_TEST_SUITE_P(Displays, FrontEndLayout,
                         testing::Values(Display{"426", 426, Platform::Android},
                                         Display{"568", 568, Platform::Android},
                                         Display{"747", 747, Platform::Android},
                                         Display{"768", 768, Platform::Android},
                                         Display{"tablet", 426, Platform::IPad}));

// What every screen of the map shows of itself.
const std::vector<Part> MapFrame{
    {"pages", {MapPages}, Seen::Across},
    {"home icon", {3, EachChild}},
};

// A page of the map when the movies are over. The hero waits beyond the pages that he is not on.
std::vector<Part> mapPage(std::size_t springs, bool holdsTheUnlockedStage) {
    // Without the unlocked stage, the page must have no stage caption and no stage number, and the
    // hero must be Away.
    const std::size_t captions = holdsTheUnlockedStage ? 1 : 0;
    return {
        {"scenery", {0}, Seen::Across},
        {"stages", {2, EachChild}, Seen::Inside, 4},
        {"spring", {3}, Seen::Inside, springs},
        {"hero", {4}, holdsTheUnlockedStage ? Seen::Inside : Seen::Away},
        {"stage caption", {6}, Seen::Inside, captions},
        {"stage number", {7}, Seen::Inside, captions},
        {"world caption", {8}},
        {"world number", {9}},
    };
}

// All twelve stages are cleared, since the title has its lantern only then, and 128 tries put a
// number of three digits on the results to test their room.
TEST_P(FrontEndLayout, TitleAndResults) {
    clearStagesUpTo(12, 128);
    show(TitleScene::scene());
    inspectAfter(0, "title", screen(SceneTags::TitleTag),
                 {
                     {"sky", {1}, Seen::Across},
                     {"sea", {2}, Seen::Across},
                     {"clouds", {3}, Seen::Across, 2},
                     {"island", {4}},
                     {"tail propeller", {5}},
                     {"helicopter", {6}},
                     {"propeller", {7}},
                     {"hero", {8}},
                     {"logo", {9}},
                     {"start", {10, 12}},
                     {"sound", {11, 14}},
                     {"share", {11, 15}},
                     {"ranking", {11, 17}},
                     {"lantern", {13, EachChild}},
                 });

    // Tries both outcomes, with the percentage once at three digits and once at one. The overlay
    // is laid over a title screen, as it needs no running game.
    for (bool isCleared : {true, false}) {
        constexpr int OverStage = 5;
        show(TitleScene::scene());
        mainLoop().runningScene()->addTagged(EndingLayer::create(isCleared, isCleared ? 100 : 7, 128),
                                             OverStage);
        // Half a second lets the overlay finish coming in before its parts are measured.
        inspectAfter(0.5f, isCleared ? "overlay-clear" : "overlay-over", laidOver(OverStage),
                     {
                         {"veil", {0}, Seen::Across},
                         {"frame", {1}},
                         {"title", {1, 2}},
                         {"percentage", {1, 3}},
                         {"percent sign", {1, 4}},
                         {"tries caption", {1, 5}},
                         {"tries", {1, 6}},
                         {"tries unit", {1, 7}},
                         {"shadows", {1, 8}, Seen::Inside, 2},
                         {"figures", {1, 9}, Seen::Inside, 2},
                     });
    }
    // Stage 1 stands for the ordinary clear; 4 and 12 each end a world of four stages.
    for (int stage : {1, 4, 12}) {
        // Decides whether castle and stump must be there exactly once or not at all.
        const bool isCastle = stage % 4 == 0;
        show(EndingScene::createScene(Normal, stage, true));
        inspectAfter(0.5f, format("clear-%d", stage), screen(SceneTags::EndingTag),
                     {
                         {"background", {1}, Seen::Across},
                         {"buttons", {4, EachChild}, Seen::Inside, 3},
                         {"sky", {2, 0}, Seen::Across},
                         {"mountain", {2, 1}, Seen::Across},
                         {"clouds", {2, 2}, Seen::Across, 2},
                         {"ground", {2, 3}, Seen::Across},
                         {"goal flag", {2, 4}},
                         {"princess", {2, 5}},
                         {"hero", {2, 6}},
                         {"castle", {2, 7}, Seen::Inside, isCastle ? 1u : 0u},
                         {"title", {2, 8}},
                         {"stage number", {2, 9}},
                         {"stage caption", {2, 10}},
                         {"clear and times captions", {2, 11}, Seen::Inside, 2},
                         {"tries", {2, 12}},
                         {"tries caption", {2, 13}},
                         {"stump", {2, 15}, Seen::Inside, isCastle ? 1u : 0u},
                     });
    }
    show(EndingScene::createScene(Normal, 1, false));
    inspectAfter(0, "over", screen(SceneTags::EndingTag),
                 {
                     {"background", {1}, Seen::Across},
                     {"game over", {3}},
                     {"buttons", {4, EachChild}, Seen::Inside, 2},
                     {"advertisement frame", {5}},
                     {"hero in the frame", {5, 6}},
                 });
    constexpr int SplashTag = 8;
    // The splash is added by hand, because the game over would show it only after a lucky draw and
    // with Java's consent. Nobody closes it here, so it gets no delegate.
    runningScreen(SceneTags::EndingTag)->addTagged(SplashLayer::createWithDelegate(nullptr), SplashTag);
    inspectAfter(0, "splash", overlay(SceneTags::EndingTag, SplashTag),
                 {
                     {"veil", {1}, Seen::Across},
                     {"close", {2, EachChild}},
                 });
}

TEST_P(FrontEndLayout, HelpAndPause) {
    show(GameScene::createScene(Normal, 1));
    inspectAfter(0, "help", overlay(SceneTags::GameTag, PlayScene::HelpOverlay),
                 {
                     {"veil", {1}, Seen::Across},
                     {"start", {2}},
                     {"help", {3}},
                 });
    // Play must have started before the pause can be opened, and the help overlay stands in front
    // until then. If either step fails, there is no pause to inspect and the test ends.
    ASSERT_TRUE(startPlay());
    ASSERT_TRUE(openPause());
    inspectAfter(0, "pause", overlay(SceneTags::GameTag, PlayScene::PauseOverlay),
                 {
                     {"veil", {1}, Seen::Across},
                     {"caption", {2}},
                     {"play on", {3, 0}},
                     {"to the title", {3, 1}},
                     {"advertisement frame", {4}},
                     {"hero in the frame", {4, 5}},
                 });
}

TEST_P(FrontEndLayout, MapAndLoading) {
    // The next stages are 2, 7 and 10, one in each world, so the map opens on a different page
    // each time. With 12 cleared it opens on the third world again, which has no spring even when
    // finished.
    for (int cleared : {1, 6, 9, 12}) {
        clearStagesUpTo(cleared);
        show(SelectScene::createScene(Normal, false));
        inspectAfter(1, format("map-%d", cleared), shownPage, mapPage(0, true));
        expectParts(format("map-%d", cleared), screen(SceneTags::SelectTag), MapFrame);
    }
    // The loop above ends with all stages cleared and the third page in sight. Each swipe to the
    // right goes back one page, to worlds 2 and 1, which are finished and have a spring but not
    // the hero.
    for (int world : {2, 1}) {
        swipe({100, 150}, {200, 150});
        inspectAfter(0.5f, format("map-done-%d", world), shownPage, mapPage(1, false));
    }
    // Possible because the swipes have ended on the first world, where stage 4 lies.
    tapStageOnMap(4);
    const Screen loading = overlay(SceneTags::SelectTag, 4);
    // At 3 seconds the percentage is still up and the start button is hidden. The hidden state is
    // asked of tag 1 itself, and its child is not looked at yet.
    inspectAfter(3, "loading", loading,
                 {
                     {"veil", {0}, Seen::Across},
                     {"start", {1}, Seen::Hidden},
                     {"stage caption", {2}},
                     {"stage number", {3}},
                     {"loading", {4}},
                     {"percentage", {5}},
                 });
    // Now 7 seconds after the tap. The caption, the number and the percentage have made way for
    // the start button, which is measured by its own box as the child of tag 1.
    inspectAfter(4, "loaded", loading,
                 {
                     {"veil", {0}, Seen::Across},
                     {"start", {1, EachChild}},
                     {"stage caption", {2}, Seen::Hidden},
                     {"stage number", {3}, Seen::Hidden},
                     {"loading", {4}, Seen::Hidden},
                     {"percentage", {5}, Seen::Hidden},
                 });
}

TEST_P(FrontEndLayout, MapMovies) {
    clearStagesUpTo(2);
    show(SelectScene::createScene(Normal, false));
    // This early the stars are still flying and the hero has not appeared; the inspection would
    // fail if the movie were made much faster.
    inspectAfter(0.2f, "movie-stars", shownPage,
                 {
                     {"stars", {11}, Seen::Across},
                     {"hero", {4}, Seen::Hidden},
                     {"stages", {2, EachChild}, Seen::Inside, 4},
                 });
    // The last argument asks for the unlocking movie, which brings the hero and the captions that
    // the look at the stars did not have.
    show(SelectScene::createScene(Normal, true));
    inspectAfter(0.88f, "movie-unlocking", shownPage,
                 {
                     {"hero", {4}},
                     {"stages", {2, EachChild}, Seen::Inside, 4},
                     {"stage caption", {6}},
                     {"stage number", {7}},
                 });

    // Four clears finish the first world, so the movie that follows goes on from its castle to the
    // next page. It is looked at three times, after 0.48, 1.73 and 2.43 seconds.
    clearStagesUpTo(4);
    show(SelectScene::createScene(Normal, true));
    inspectAfter(0.48f, "movie-castle", shownPage,
                 {
                     {"hero", {4}},
                     {"fog", {5}, Seen::Across},
                     {"spring", {3}, Seen::Hidden},
                 });
    // The spring was hidden while the fog was in sight and has to be there by now.
    inspectAfter(1.25f, "movie-spring", shownPage,
                 {
                     {"hero", {4}},
                     {"spring", {3}},
                 });
    inspectAfter(0.7f, "movie-next-world", shownPage,
                 {
                     {"hero", {4}},
                     {"stages", {2, EachChild}, Seen::Inside, 4},
                     {"stage caption", {6}},
                     {"stage number", {7}},
                     {"world number", {9}},
                 });
    // The pages are tagged from 0, so 1 is the second world. shownPage has followed the map here
    // without a change to the test.
    EXPECT_EQ(shownPage()->tag(), 1) << "the second world's page";
}

// With 128 tries for each stage, the last page has to fit the sum 12 * 128 = 1536 and a rate of
// 1%.
TEST_P(FrontEndLayout, Ending) {
    clearStagesUpTo(12, 128);
    show(AllClearScene::createScene());
    const Screen ending = screen(SceneTags::AllClearTag);
    // The three pages of stages are built alike, so one list serves them all. The buttons must
    // stay hidden until the totals.
    const std::vector<Part> stagePage{
        {"background", {1}, Seen::Across},
        {"buttons", {3}, Seen::Hidden},
        {"panel", {2, 0}},
        {"header", {2, 0, 1}},
        {"stage captions", {2, 0, 2}, Seen::Inside, 4},
        {"stage numbers", {2, 0, 3}, Seen::Inside, 4},
        {"tries", {2, 0, 4}, Seen::Inside, 4},
    };
    inspectAfter(9.5f, "ending-1", ending, stagePage);
    // The pages are looked at after 9.5, 20.45 and 31.4 seconds, each at the same point of its own
    // 10.95 seconds.
    for (int page : {2, 3}) inspectAfter(10.95f, format("ending-%d", page), ending, stagePage);
    // At 43.4 seconds the totals are complete and the buttons have come, so the three children of
    // tag 3 are now measured one by one.
    inspectAfter(12, "ending-totals", ending,
                 {
                     {"background", {1}, Seen::Across},
                     {"buttons", {3, EachChild}, Seen::Inside, 3},
                     {"hero", {2, 5}},
                     {"title", {2, 6}},
                     {"clear caption", {2, 7}},
                     {"sum caption", {2, 8}},
                     {"sum", {2, 9}},
                     {"rate caption", {2, 10}},
                     {"rate", {2, 11}},
                     {"closing caption", {2, 12}},
                 });
}

}  // namespace
