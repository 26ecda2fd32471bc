/*
 * Sends touches through the main loop to menus, toggles, page views and plain layers, and checks
 * who hears of them. Handlers and listeners write into the `events` of the fixture, whose order is
 * then compared, while the colour at a point tells which face a button shows. The helpers place
 * each button at `OnButton`, so that the tests can touch it without knowing its menu's layout.
 */
#include "Engine/Widgets/Menu.h"
#include "Engine/Widgets/MenuToggle.h"
#include "Engine/Widgets/PageView.h"
#include "Tests/Engine/SceneTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Point OnButton{300, 100};
constexpr Point Elsewhere{50, 250};

// Notes the touches it hears in a list that belongs to the test and has to outlive it, as touches
// still down are cancelled when the main loop shuts down.
class Listener : public Layer {
public:
    bool init(TouchMode mode, std::vector<std::string>* notes) {
        setTouchMode(mode);
        events = notes;
        return true;
    }
    // Returning true claims the touch. Its end is not noted, so an "ended" in the tests comes from
    // a listener in the other mode.
    bool onTouchBegan(const Touch&) override {
        events->push_back("swallowed");
        return true;
    }
    // The count shows how many touches of a batch were left after others had swallowed theirs.
    void onTouchesBegan(std::span<const Touch> touches) override {
        events->push_back(std::to_string(touches.size()) + " began");
    }
    void onTouchesEnded(std::span<const Touch>) override { events->push_back("ended"); }
    void onTouchesCancelled(std::span<const Touch>) override { events->push_back("cancelled"); }

private:
    std::vector<std::string>* events = nullptr;
};

}  // namespace

class Touches : public SceneTest {
protected:
    static Node* face(Color color) { return box(color, {{}, {40, 20}}); }

    // The menu makes up for the item's offset: (300, 100) - (20, 0) puts it at (280, 100), and the
    // item in it at `OnButton`. Also sets `item`, which thus stands for the button made last.
    Menu* menuOf(MenuItem* button) {
        item = button;
        item->setPosition({20, 0});
        Menu* menu = Menu::create({item});
        menu->setPosition(OnButton - item->position());
        return menu;
    }
    Menu* menu() {
        // The faces are the normal, the pressed and the disabled one, in this order.
        return menuOf(MenuItem::create(face(Red), face(Green), face(Blue),
                                       [this](MenuItem*) { events.push_back("fired"); }));
    }
    PageView* threePagesWithAButtonOnTheFirst() {
        PageView* pages = add(PageView::create());
        for (int i = 0; i < 3; ++i) pages->addPage(Layer::create());
        pages->page(0)->addChild(menu());
        return pages;
    }
    void listen(Layer::TouchMode mode, int zOrder) { add(make<Listener>(mode, &events), zOrder); }

    MenuItem* item = nullptr;
};

// The listener lies above the menu, yet of three touches it gets two, as the button swallows the
// one with id 1.
TEST_F(Touches, AllAtOnceListenersGetWhatNobodySwallowedEvenFromBehindThem) {
    add(menu(), 1);
    listen(Layer::TouchMode::AllAtOnce, 2);
    const Touch three[] = {{0, Elsewhere}, {1, OnButton}, {2, Elsewhere}};
    mainLoop().touch(TouchPhase::Began, three);
    release(OnButton, 1);
    EXPECT_THAT(events, ElementsAre("2 began", "fired"));
}

TEST_F(Touches, AllAtOnceListenersHearACancelledTouchAsItsEnd) {
    listen(Layer::TouchMode::AllAtOnce, 0);
    press(Elsewhere, 0);
    press(OnButton, 1);
    // The cancel ends touch 1, so the release after it adds no note: five calls give four entries.
    cancel(OnButton, 1);
    release(OnButton, 1);
    release(Elsewhere, 0);
    EXPECT_THAT(events, ElementsAre("1 began", "1 began", "cancelled", "ended"));
}

TEST_F(Touches, AnOverlaySwallowsNewTouchesButAnOlderOneEndsWhereItBegan) {
    listen(Layer::TouchMode::AllAtOnce, 0);
    add(menu(), 1);
    // This touch begins before the overlay is there, so its release still goes to the first
    // listener, though the overlay takes the tap between.
    press(Elsewhere, 1);
    listen(Layer::TouchMode::Swallow, 2);
    tap(OnButton);
    release(Elsewhere, 1);
    EXPECT_THAT(events, ElementsAre("1 began", "swallowed", "ended"));
}

TEST_F(Touches, AButtonShowsItsStateAndFiresOnlyOnAReleaseInsideIt) {
    add(menu());
    press(OnButton);
    EXPECT_EQ(colorAt(OnButton), Green);
    dragTo(Elsewhere);
    EXPECT_EQ(colorAt(OnButton), Red);
    release(Elsewhere);
    // A touch that begins elsewhere and ends on the button does not fire it either.
    swipe(Elsewhere, OnButton);
    EXPECT_THAT(events, IsEmpty());

    // The face is 40 by 20, so this is one point short of half its size each way.
    tap(OnButton + Point{19, 9});
    EXPECT_THAT(events, ElementsAre("fired"));
    item->setEnabled(false);
    EXPECT_EQ(colorAt(OnButton), Blue);
}

TEST_F(Touches, AButtonThatIsPutOutOfUseWhileHeldDoesNotFire) {
    // The change of scene has to come last: `add` puts each menu into the test's own scene, which
    // is then being replaced.
    const std::function<void(Menu*)> ways[] = {
        [&](Menu*) { item->setEnabled(false); },      [&](Menu*) { item->setVisible(false); },
        [](Menu* held) { held->setEnabled(false); },  [](Menu* held) { held->setVisible(false); },
        [](Menu* held) { held->removeFromParent(); }, [](Menu*) { mainLoop().showScene(Scene::create(), 1); },
    };
    for (const auto& putOutOfUse : ways) {
        Menu* held = add(menu());
        press(OnButton);
        putOutOfUse(held);
        step();
        release(OnButton);
        tap(OnButton);
        // The difference of the pointers is the index of the way that failed.
        EXPECT_THAT(events, IsEmpty()) << &putOutOfUse - ways;
    }
}

// With one node for both faces, hiding the one after showing the other would leave nothing to see.
TEST_F(Touches, OnePictureMayBeBothTheNormalAndThePressedOne) {
    Node* picture = face(Red);
    add(menuOf(MenuItem::create(picture, picture, nullptr)));
    press(OnButton);
    EXPECT_EQ(colorAt(OnButton), Red);
    release(OnButton);
    EXPECT_EQ(colorAt(OnButton), Red);
}

TEST_F(Touches, AToggleHasMovedOnWhenItsHandlerRuns) {
    // The handler captures `toggle` by reference, since the variable gets its value only once
    // `create` has returned.
    MenuToggle* toggle = MenuToggle::create(
        {face(Red), face(Blue)}, [&](MenuItem*) { events.push_back(std::to_string(toggle->index())); });
    add(menuOf(toggle));
    tap(OnButton);
    EXPECT_EQ(colorAt(OnButton), Blue);
    tap(OnButton);
    EXPECT_EQ(colorAt(OnButton), Red);
    EXPECT_THAT(events, ElementsAre("1", "0"));
}

TEST_F(Touches, ADragTurnsPagesEvenFromAButtonWhichThenDoesNotFire) {
    PageView* pages = threePagesWithAButtonOnTheFirst();
    // Each drag starts from the page that the one before left. 200 to the right stays on page 0
    // and 30 to the left is too short; then 200 to the left leads to 1, to 2, and no further, and
    // 60 to the right leads back to 1.
    for (auto [drag, page] :
         {std::pair{200.f, 0}, {-30.f, 0}, {-200.f, 1}, {-200.f, 2}, {-200.f, 2}, {60.f, 1}}) {
        swipe(OnButton, OnButton + Point{drag, 0});
        runFor(1);
        EXPECT_EQ(pages->currentPage(), page);
        // A page is fully in view when its origin lies at that of the window.
        EXPECT_THAT(pages->page(page)->toWindow()({}), IsNear(Point{}));
    }
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Touches, AShakyTapPressesAPagesButtonAndADisabledViewStaysPut) {
    PageView* pages = threePagesWithAButtonOnTheFirst();
    // A move of 6 still counts as a tap, while the 30 in the test above neither turned the page
    // nor fired.
    swipe(OnButton, OnButton + Point{-6, 2});
    EXPECT_THAT(events, ElementsAre("fired"));

    // This drag goes 400 to the left, twice what turns a page above, but the view is disabled
    // before the release.
    press(Elsewhere + Point{400, 0});
    dragTo(Elsewhere);
    pages->setEnabled(false);
    release(Elsewhere);
    swipe(Elsewhere + Point{400, 0}, Elsewhere);
    runFor(1);
    EXPECT_THAT(pages->page(0)->toWindow()({}), IsNear(Point{}));
}
