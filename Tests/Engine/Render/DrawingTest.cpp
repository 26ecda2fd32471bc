#include "Engine/Core/Files.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/SpriteSheet.h"
#include "Engine/Scene/HoleNode.h"
#include "Engine/Scene/RenderTexture.h"
#include "Engine/Widgets/Label.h"
#include "Engine/Widgets/MenuItem.h"
#include "Engine/Widgets/ProgressBar.h"
#include "Tests/Engine/SceneTest.h"
#include "Tests/Support/LogRecord.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// 20 units a side, in quarters: red and green above, blue and nothing below.
Image quarters() {
    constexpr std::uint8_t colors[2][2][4] = {{{255, 0, 0, 255}, {0, 255, 0, 255}},
                                              {{0, 0, 255, 255}, {255, 255, 255, 0}}};
    Image image(40, 40);
    for (int pixel = 0; pixel < 40 * 40; ++pixel)
        std::copy_n(colors[pixel / 800][pixel % 40 / 20], 4, &image.bytes[pixel * 4]);
    return image;
}

constexpr const char* SheetText = R"(<plist><dict>
    <key>frames</key><dict>
        <key>all</key><dict><key>frame</key><string>{{0,0},{40,40}}</string></dict>
        <key>green</key><dict><key>frame</key><string>{{22,2},{16,16}}</string></dict>
    </dict>
    <key>metadata</key><dict><key>textureFileName</key><string>quarters.png</string></dict>
</dict></plist>)";

constexpr const char* FontText = R"(common lineHeight=40
page id=0 file="quarters.png"
char id=49 x=0 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=24
char id=22238 x=20 y=0 width=20 height=20 xoffset=0 yoffset=20 xadvance=20)";

}  // namespace

class Drawing : public SceneTest {
protected:
    Drawing() {
        Files::setSearchPaths({resources.path});
        quarters().saveAsPng(resources / "quarters.png");
        Files::write(resources / "sheet.plist", SheetText);
        Files::write(resources / "font.fnt", FontText);
        sheet.emplace("sheet.plist");
    }

    template <class T>
    T* addCentred(T* node) {
        node->setPosition({100, 100});
        return add(node);
    }
    // Top left, top right, bottom left, bottom right.
    static std::vector<Color> corners() {
        return {colorAt({95, 105}), colorAt({105, 105}), colorAt({95, 95}), colorAt({105, 95})};
    }

    TempFolder resources;
    std::optional<SpriteSheet> sheet;
};

TEST_F(Drawing, SpritesFlipTurnClockwiseAndCropFromTheTopLeft) {
    const std::pair<std::function<void(Sprite*)>, std::vector<Color>> cases[] = {
        {[](Sprite*) {}, {Red, Green, Blue, Black}},
        {[](Sprite* sprite) { sprite->setFlippedX(true); }, {Green, Red, Black, Blue}},
        {[](Sprite* sprite) { sprite->setFlippedY(true); }, {Blue, Black, Red, Green}},
        {[](Sprite* sprite) { sprite->setRotation(90); }, {Blue, Red, Black, Green}},
        {[](Sprite* sprite) {
             sprite->crop({10, 20});
             sprite->setScaleX(2);
         },
         {Red, Red, Blue, Blue}},
    };
    for (const auto& [change, expected] : cases) {
        Sprite* sprite = addCentred(Sprite::create("all"));
        change(sprite);
        EXPECT_EQ(corners(), expected);
        sprite->removeFromParent();
    }
}

TEST_F(Drawing, ChildrenComeByZOrderThenAgeFromTheirParentsBottomLeftCorner) {
    Sprite* parent = addCentred(Sprite::create("all"));
    Node* first = parent->addTagged(box(White, {{}, {20, 10}}), 1);
    parent->addChild(box(Gray, {{}, {10, 10}}), 1);
    parent->addChild(box(Blue, {{}, {10, 20}}), -1);
    EXPECT_THAT(corners(), ElementsAre(Blue, Green, Gray, White));
    EXPECT_EQ(parent->child(0), nullptr);
    EXPECT_EQ(parent->child<Sprite>(1), nullptr);

    first->setZOrder(2);
    EXPECT_THAT(corners(), ElementsAre(Blue, Green, White, White));
}

TEST_F(Drawing, OpacityPassesOnlyWhereAskedAndColourOnlyInAButton) {
    Node* parent = add(Node::create());
    parent->addChild(box(White, {{}, {20, 20}}));
    Node* button = addCentred(MenuItem::create(box(White, {{}, {20, 20}}), nullptr, nullptr));
    for (Node* each : {parent, button}) {
        each->setColor(Red);
        each->setOpacity(100);
    }
    EXPECT_EQ(colorAt({5, 5}), White);
    EXPECT_EQ(colorAt({100, 100}), (Color{100, 0, 0}));
    parent->setPassesOpacity(true);
    EXPECT_EQ(colorAt({5, 5}), (Color{100, 100, 100}));
}

TEST_F(Drawing, ALabelSetsItsGlyphsAlongTheLine) {
    Label* label = addCentred(Label::create("1", "font.fnt"));
    label->setText("1回");
    EXPECT_EQ(label->size(), (Size{22, 20}));
    EXPECT_THAT(corners(), ElementsAre(Red, Black, Black, Green));
}

TEST_F(Drawing, AProgressBarShowsTheLeftOfItsPicture) {
    ProgressBar* bar = addCentred(ProgressBar::create(Sprite::create("all")));
    bar->setPercentage(60);
    EXPECT_THAT(corners(), ElementsAre(Red, Black, Blue, Black));
    bar->setPercentage(150);
    EXPECT_THAT(corners(), ElementsAre(Red, Green, Blue, Black));
}

TEST_F(Drawing, AHoleHasTheShapeOfItsStencilsPictureAndLeavesLaterNodesAlone) {
    add(ColorLayer::create(White));
    Sprite* stencil = Sprite::create("all");
    HoleNode* hole = add(HoleNode::create());
    hole->setStencil(stencil);
    hole->addChild(ColorLayer::create(Gray));
    add(box(Red, {{90, 100}, {10, 10}}));

    stencil->setPosition({100, 100});
    EXPECT_THAT(corners(), ElementsAre(Red, White, White, Gray));
    stencil->setPosition({-100, 100});
    EXPECT_THAT(corners(), ElementsAre(Red, Gray, Gray, Gray));
}

TEST_F(Drawing, QuadsOfOneTextureShareADrawCallUnlessSomethingLiesBetweenThem) {
    const auto drawCalls = [] {
        DrawList list;
        mainLoop().render(list);
        return list.batches().size();
    };
    addCentred(Sprite::create("all"));
    add(box(White, {{300, 0}, {20, 20}}));
    addCentred(Sprite::create("green"));
    EXPECT_EQ(drawCalls(), 2u);
    add(Sprite::create("green"))->setPosition({310, 10});
    EXPECT_EQ(drawCalls(), 3u);
    EXPECT_EQ(colorAt({310, 10}), Green);
}

TEST_F(Drawing, ASheetStaysWhileAnyoneHoldsItAndItsSpritesOutliveIt) {
    std::optional<SpriteSheet> second("sheet.plist");
    sheet.reset();
    addCentred(Sprite::create("green"));
    second.reset();
    EXPECT_EQ(colorAt({100, 100}), Green);

    LogRecord log;
    EXPECT_EQ(Sprite::create("green")->size(), Size{});
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("green")));
}

TEST_F(Drawing, AMissingOrBrokenResourceIsAnErrorThatNamesItAndDrawsNothing) {
    const std::pair<std::string, std::function<void(const std::string&)>> kinds[] = {
        {"bad.png", [&](const std::string& name) { addCentred(Sprite::createFromFile(name)); }},
        {"bad.fnt", [&](const std::string& name) { addCentred(Label::create("1", name)); }},
        {"bad.plist", [](const std::string& name) { SpriteSheet{name}; }},
    };
    for (const auto& [name, use] : kinds) {
        LogRecord log;
        use("no-" + name);
        Files::write(resources / name, "<plist>nonsense");
        use(name);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("no-" + name), HasSubstr(name)));
    }
    EXPECT_EQ(colorAt({100, 100}), Black);
}

TEST_F(Drawing, ARenderTextureSavesOneNodeOnBlackOnALaterStep) {
    needGraphics();
    add(ColorLayer::create(White));
    RenderTexture* texture = RenderTexture::create(200, 150);
    texture->capture(*addCentred(Sprite::create("all")));
    texture->saveAsJpeg("shot.jpg", [&](RenderTexture*, const std::string& path) { events.push_back(path); });
    EXPECT_THAT(events, IsEmpty());
    step();

    ASSERT_THAT(events, ElementsAre(writableFolder / "shot.jpg"));
    EXPECT_THAT(*Files::read(events[0]), testing::StartsWith("\xFF\xD8"));
    const Image saved = *Image::load(events[0]);
    EXPECT_EQ(std::pair(saved.width, saved.height), std::pair(400, 300));
    EXPECT_NEAR(saved.colorAt(190, 90).r, 255, 12);
    EXPECT_NEAR(saved.colorAt(190, 110).b, 255, 12);
    EXPECT_EQ(saved.colorAt(10, 10), Black);
}

TEST_F(Drawing, AFailedSaveIsAnErrorAndCompletesNothing) {
    LogRecord log;
    Files::setWritableFolder(resources / "font.fnt");
    RenderTexture::create(10, 10)->saveAsJpeg(
        "shot.jpg", [&](RenderTexture*, const std::string& path) { events.push_back(path); });
    step(2);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("shot.jpg")));
    EXPECT_THAT(events, IsEmpty());
}
