#include <GLES2/gl2.h>

#include "Engine/Core/Files.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Renderer.h"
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

// 20 units a side and clear, but for a patch of 8 pixels of many colours and alphas, 6 down from the top
// and 24 from the left.
Image patch() {
    Image image(40, 40);
    for (int row = 6; row < 14; ++row) {
        for (int column = 24; column < 32; ++column) {
            const std::uint8_t bytes[] = {std::uint8_t(row * 30), std::uint8_t(column * 8), 90,
                                          std::uint8_t(column == 31 ? 128 : 255)};
            std::ranges::copy(bytes, &image.bytes[(row * 40 + column) * 4]);
        }
    }
    return image;
}

constexpr const char* SheetText = R"(<plist><dict>
    <key>frames</key><dict>
        <key>all</key><dict><key>frame</key><string>{{0,0},{40,40}}</string></dict>
        <key>green</key><dict><key>frame</key><string>{{22,2},{16,16}}</string></dict>
        <key>red</key><dict><key>frame</key><string>{{2,2},{16,16}}</string></dict>
        <key>band</key><dict><key>frame</key><string>{{12,2},{26,16}}</string></dict>
    </dict>
    <key>metadata</key><dict><key>textureFileName</key><string>quarters.png</string></dict>
</dict></plist>)";

constexpr const char* PatchSheetText = R"(<plist><dict>
    <key>frames</key><dict><key>patch</key><dict><key>frame</key><string>{{0,0},{40,40}}</string></dict></dict>
    <key>metadata</key><dict><key>textureFileName</key><string>patch.png</string></dict>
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
        patch().saveAsPng(resources / "patch.png");
        Files::write(resources / "sheet.plist", SheetText);
        Files::write(resources / "patch.plist", PatchSheetText);
        Files::write(resources / "font.fnt", FontText);
        sheet.emplace("sheet.plist");
        patchSheet.emplace("patch.plist");
    }

    static DrawList frame() {
        DrawList list;
        mainLoop().render(list);
        return list;
    }
    // The share of the window that the quads of the frame cover, added up.
    static float coveredShare() {
        const DrawList list = frame();
        float area = 0;
        for (const DrawList::Batch& batch : list.batches()) {
            for (std::size_t i = 0; i + 6 <= batch.vertices.size(); i += 6) {
                const Point across = batch.vertices[i + 2].position - batch.vertices[i].position;
                const Point down = batch.vertices[i + 1].position - batch.vertices[i].position;
                area += std::abs(across.x * down.y - across.y * down.x);
            }
        }
        return area / (windowSize().width * windowSize().height);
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
    std::optional<SpriteSheet> patchSheet;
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
    addCentred(Sprite::create("band"));
    EXPECT_EQ(drawCalls(), 2u);
    add(Sprite::create("band"))->setPosition({310, 10});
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

TEST(PictureLook, TellsWhereAPictureShowsWithAPixelToSpareAndWhetherItIsOpaqueOrOfOneColour) {
    const Image image = patch();
    const struct {
        Rect pixels;
        Rect shown;
        bool isOpaque;
        std::optional<Color> color;
    } cases[] = {
        {{{0, 0}, {40, 40}}, {{23, 5}, {10, 10}}, false, std::nullopt},
        {{{0, 0}, {28, 40}}, {{23, 5}, {5, 10}}, false, std::nullopt},  // cut off on the right
        {{{0, 20}, {40, 20}}, {{0, 20}, {0, 0}}, false, std::nullopt},  // clear
        {{{24, 6}, {7, 8}}, {{24, 6}, {7, 8}}, true, std::nullopt},
        {{{24, 6}, {1, 1}}, {{24, 6}, {1, 1}}, true, Color{180, 192, 90}},
    };
    for (const auto& [pixels, shown, isOpaque, color] : cases) {
        const PictureLook look = image.lookOf(pixels);
        EXPECT_EQ(look.shown, shown);
        EXPECT_EQ(look.isOpaque, isOpaque);
        EXPECT_EQ(look.color, color);
    }
}

TEST_F(Drawing, ASpriteFillsOnlyWhereItsPictureShowsAndLooksAsIfItFilledItAll) {
    const std::pair<const char*, std::function<void(Sprite*)>> cases[] = {
        {"as it is", [](Sprite*) {}},
        {"flipped across", [](Sprite* sprite) { sprite->setFlippedX(true); }},
        {"flipped upside down", [](Sprite* sprite) { sprite->setFlippedY(true); }},
        {"turned and between pixels",
         [](Sprite* sprite) {
             sprite->setRotation(30);
             sprite->setPosition({100.3f, 100.7f});
         }},
        {"scaled",
         [](Sprite* sprite) {
             sprite->setScaleX(1.7f);
             sprite->setScaleY(2.3f);
         }},
        {"cropped",
         [](Sprite* sprite) {
             sprite->crop({14, 12});
         }},
    };
    add(ColorLayer::create(Gray));
    for (const auto& [name, change] : cases) {
        const auto drawn = [&](bool isWhole) {
            Sprite* sprite = addCentred(Sprite::create("patch"));
            if (isWhole) sprite->setFrame(SpriteFrame{sprite->frame().texture, sprite->frame().pixels});
            change(sprite);
            const std::pair result{picture(), coveredShare()};
            sprite->removeFromParent();
            return result;
        };
        const auto [cut, cutShare] = drawn(false);
        const auto [whole, wholeShare] = drawn(true);
        EXPECT_LT(cutShare, wholeShare / 3) << name;
        int worst = 0;
        for (std::size_t i = 0; i < cut.bytes.size(); ++i)
            worst = std::max(worst, std::abs(cut.bytes[i] - whole.bytes[i]));
        EXPECT_LE(worst, 1) << name;
    }
}

TEST_F(Drawing, APictureOfOneColourIsDrawnAsThatColourAndOverTheWholeWindowAsItsBackground) {
    add(Sprite::create("all"))->setPosition({300, 100});
    Sprite* red = addCentred(Sprite::create("red"));
    red->setColor({255, 128, 0});
    EXPECT_EQ(frame().batches().back().texture, nullptr);
    EXPECT_EQ(colorAt({100, 100}), (Color{255, 0, 0}));

    red->setScale(200);
    EXPECT_THAT(frame().batches(), IsEmpty());
    EXPECT_EQ(frame().backdrop(), (Color{255, 0, 0}));
}

TEST_F(Drawing, OpaqueQuadsAreNotBlendedAndHideWhatLiesWhollyBelowThem) {
    add(box(White, {{0, 0}, {568, 320}}))->setOpacity(100);
    Sprite* opaque = add(Sprite::create("band"));
    opaque->setPosition({100, 100});
    opaque->setScale(8);
    EXPECT_FALSE(frame().batches().back().blends);
    opaque->setOpacity(254);
    EXPECT_TRUE(frame().batches().back().blends);

    opaque->setOpacity(255);
    opaque->setScale(100);
    ASSERT_EQ(frame().batches().size(), 1u);
    EXPECT_EQ(frame().batches().front().texture, opaque->frame().texture.get());
}

TEST_F(Drawing, AnOpaqueQuadAmongClearOnesOfItsTextureBlendsWithThemUnlessItIsLarge) {
    const struct {
        float scale;  // of the opaque picture below, which covers a twelfth or half of the window
        std::size_t drawCalls;
    } cases[] = {{12, 1}, {30, 2}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.scale);
        Sprite* const sprites[] = {addCentred(Sprite::create("band")), addCentred(Sprite::create("all")),
                                   addCentred(Sprite::create("band"))};
        sprites[0]->setScale(each.scale);
        const DrawList list = frame();
        ASSERT_EQ(list.batches().size(), each.drawCalls);
        EXPECT_EQ(list.batches().front().blends, each.drawCalls == 1);
        EXPECT_THAT(corners(), ElementsAre(Red, Green, Blue, Green));
        for (Sprite* sprite : sprites) sprite->removeFromParent();
    }
}

TEST_F(Drawing, AHoleIsCutAlsoInASurfaceWithoutAStencilOfItsOwn) {
    add(ColorLayer::create(White));
    Sprite* stencil = Sprite::create("all");
    stencil->setPosition({100, 100});
    HoleNode* hole = add(HoleNode::create());
    hole->setStencil(stencil);
    hole->addChild(ColorLayer::create(Gray));

    // Upright, the picture cuts the hole itself; turned, it needs a stencil.
    for (const float degrees : {0.f, 30.f}) {
        stencil->setRotation(degrees);
        const Image expected = picture();

        // A surface of colours alone, as the window is.
        const int width = expected.width, height = expected.height;
        GLuint colors, surface;
        glGenTextures(1, &colors);
        glBindTexture(GL_TEXTURE_2D, colors);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &surface);
        glBindFramebuffer(GL_FRAMEBUFFER, surface);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors, 0);
        mainLoop().renderer().draw(frame(), {0, 0, width, height});
        Image drawn(width, height);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, drawn.bytes.data());
        drawn.flipRows();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &surface);
        glDeleteTextures(1, &colors);

        EXPECT_EQ(drawn.bytes, expected.bytes) << degrees;
        EXPECT_EQ(drawn.colorAt(194, 434), White) << degrees;
        EXPECT_EQ(drawn.colorAt(10, 10), Gray) << degrees;
    }
}
