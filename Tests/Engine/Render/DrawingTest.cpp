#include <GLES2/gl2.h>

#include <algorithm>

#include "Engine/Core/Files.h"
#include "Engine/Core/Format.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Preparation.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteSheet.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/HoleNode.h"
#include "Engine/Scene/RenderTexture.h"
#include "Engine/Widgets/Label.h"
#include "Engine/Widgets/MenuItem.h"
#include "Engine/Widgets/ProgressBar.h"
#include "Tests/Engine/Render/Holes.h"
#include "Tests/Engine/SceneTest.h"
#include "Tests/Support/LogRecord.h"

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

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

// 40 units a side and clear, but for a diamond of opaque colours 36 pixels across each way from the centre,
// with a rim half clear: half of its box is clear.
constexpr int DiamondSide = 80;
Image diamond() {
    constexpr int Side = DiamondSide, Centre = 40, Reach = 36;
    Image image(Side, Side);
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column) {
            const int distance = std::abs(row - Centre) + std::abs(column - Centre);
            if (distance > Reach) continue;
            const std::uint8_t alpha = distance == Reach ? 100 : 255;
            const std::uint8_t bytes[] = {std::uint8_t(row * 3), std::uint8_t(column * 3), 200, alpha};
            std::ranges::copy(bytes, &image.bytes[(row * Side + column) * 4]);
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
        <key>clear</key><dict><key>frame</key><string>{{22,22},{16,16}}</string></dict>
    </dict>
    <key>metadata</key><dict><key>textureFileName</key><string>quarters.png</string></dict>
</dict></plist>)";

constexpr const char* PatchSheetText = R"(<plist><dict>
    <key>frames</key><dict><key>patch</key><dict><key>frame</key><string>{{0,0},{40,40}}</string></dict></dict>
    <key>metadata</key><dict><key>textureFileName</key><string>patch.png</string></dict>
</dict></plist>)";

constexpr const char* DiamondSheetText = R"(<plist><dict>
    <key>frames</key><dict><key>diamond</key><dict><key>frame</key><string>{{0,0},{80,80}}</string></dict></dict>
    <key>metadata</key><dict><key>textureFileName</key><string>diamond.png</string></dict>
</dict></plist>)";

// Frames that no atlas makes, beside one that is sound.
constexpr const char* MalformedSheetText = R"(<plist><dict>
    <key>frames</key><dict>
        <key>flat</key><dict><key>frame</key><string>{{0,0},{10,0}}</string></dict>
        <key>backwards</key><dict><key>frame</key><string>{{30,30},{-10,5}}</string></dict>
        <key>below</key><dict><key>frame</key><string>{{0,40},{10,0}}</string></dict>
        <key>sound</key><dict><key>frame</key><string>{{2,2},{16,16}}</string></dict>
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
        patch().saveAsPng(resources / "patch.png");
        diamond().saveAsPng(resources / "diamond.png");
        Files::write(resources / "sheet.plist", SheetText);
        Files::write(resources / "patch.plist", PatchSheetText);
        Files::write(resources / "diamond.plist", DiamondSheetText);
        Files::write(resources / "font.fnt", FontText);
        sheet.emplace("sheet.plist");
        patchSheet.emplace("patch.plist");
        diamondSheet.emplace("diamond.plist");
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
            for (std::size_t i = 0; i < batch.quadCount(); ++i) {
                const auto [topLeft, bottomLeft, bottomRight, topRight] = batch.quad(i).outline();
                const Point across = topRight - topLeft;
                const Point down = bottomLeft - topLeft;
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
    static std::vector<Color> corners() { return cornersOf(picture()); }
    static std::vector<Color> cornersOf(const Image& image) {
        const auto at = [&](Point point) { return colorAt(image, point); };
        return {at({95, 105}), at({105, 105}), at({95, 95}), at({105, 95})};
    }
    // The frame, drawn into a surface without a stencil.
    static Image drawnWithoutStencil() {
        needGraphics();
        const Size size = mainLoop().view()->frameSize;
        const ColorSurface surface(int(size.width), int(size.height));
        surface.draw(frame());
        return surface.read();
    }

    TempFolder resources;
    std::optional<SpriteSheet> sheet;
    std::optional<SpriteSheet> patchSheet;
    std::optional<SpriteSheet> diamondSheet;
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
    Sprite* stencil = Sprite::create("all");
    addGrayAroundAHole(*scene, stencil);
    add(box(Red, {{90, 100}, {10, 10}}));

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

TEST_F(Drawing, ASheetReadAheadIsTakenByTheSheetOfItsNameOrDroppedWithItsHolder) {
    std::string laterText = SheetText;
    laterText.replace(laterText.find("quarters.png"), std::string_view("quarters.png").size(), "later.png");
    Files::write(resources / "later.plist", laterText);
    quarters().saveAsPng(resources / "later.png");
    sheet.reset();

    auto unused = SpriteSheet::readAhead("later.plist");
    EXPECT_TRUE(Texture::isReadAhead("later.png"));
    unused.reset();
    EXPECT_FALSE(Texture::isReadAhead("later.png"));

    const auto ahead = SpriteSheet::readAhead("later.plist");
    EXPECT_TRUE(Texture::isReadAhead("later.png"));
    const SpriteSheet later("later.plist");
    EXPECT_FALSE(Texture::isReadAhead("later.png"));
    addCentred(Sprite::create("all"));
    EXPECT_THAT(corners(), ElementsAre(Red, Green, Blue, Black));

    // A sheet already loaded is only kept.
    const auto kept = SpriteSheet::readAhead("patch.plist");
    EXPECT_FALSE(Texture::isReadAhead("patch.png"));
    patchSheet.reset();
    EXPECT_NE(SpriteSheet::frame("patch").texture, nullptr);

    LogRecord log;
    EXPECT_EQ(SpriteSheet::readAhead("none.plist"), nullptr);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("none.plist")));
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

TEST_F(Drawing, AFrameWithoutAreaIsAnErrorThatNamesItAndItsSheetAndIsLeftOut) {
    Files::write(resources / "malformed.plist", MalformedSheetText);
    LogRecord log;
    const SpriteSheet malformed("malformed.plist");
    ASSERT_EQ(log.errors.size(), 3u);
    for (const char* frame : {"flat", "backwards", "below"}) {
        EXPECT_THAT(log.errors, Contains(AllOf(HasSubstr(frame), HasSubstr("malformed.plist")))) << frame;
        EXPECT_EQ(Sprite::create(frame)->frame().texture, nullptr);
    }
    log.errors.clear();
    addCentred(Sprite::create("sound"));
    EXPECT_EQ(colorAt({100, 100}), Red);
    EXPECT_THAT(log.errors, IsEmpty());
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

// Opaque, or of one colour, means also the pixels beyond the edge that a sample there reaches, where the
// image goes on; past its edge the sample repeats the edge.
TEST(PictureLook, TellsWhereAPictureShowsWithAPixelToSpareAndWhetherItIsOpaqueOrOfOneColour) {
    const Image patchImage = patch(), quartersImage = quarters();
    const struct {
        const Image& image;
        Rect pixels;
        Rect shown;
        bool isOpaque;
        std::optional<Color> color;
    } cases[] = {
        {patchImage, {{0, 0}, {40, 40}}, {{23, 5}, {10, 10}}, false, std::nullopt},
        {patchImage, {{0, 0}, {28, 40}}, {{23, 5}, {5, 10}}, false, std::nullopt},  // cut off on the right
        {patchImage, {{0, 20}, {40, 20}}, {{0, 20}, {0, 0}}, false, std::nullopt},  // clear
        {patchImage, {{25, 7}, {5, 6}}, {{25, 7}, {5, 6}}, true, std::nullopt},
        {patchImage, {{24, 6}, {7, 8}}, {{24, 6}, {7, 8}}, false, std::nullopt},  // clear beside it
        {patchImage, {{24, 6}, {1, 1}}, {{24, 6}, {1, 1}}, false, std::nullopt},
        {quartersImage, {{2, 2}, {16, 16}}, {{2, 2}, {16, 16}}, true, Red},
        {quartersImage, {{0, 0}, {19, 20}}, {{0, 0}, {19, 20}}, true, std::nullopt},   // blue below it
        {quartersImage, {{0, 0}, {20, 20}}, {{0, 0}, {20, 20}}, false, std::nullopt},  // clear at a corner
        {quartersImage, {{0, 0}, {40, 20}}, {{0, 0}, {40, 20}}, false, std::nullopt},  // and below
        {quartersImage, {{0, 20}, {20, 20}}, {{0, 20}, {20, 20}}, false, std::nullopt},
        {quartersImage, {{0, 0}, {40, 40}}, {{0, 0}, {40, 40}}, false, std::nullopt},
        {quartersImage, {{4, 4}, {0, 10}}, {{4, 4}, {0, 0}}, false, std::nullopt},  // empty
        {quartersImage,
         {{0, 40}, {10, 0}},
         {{0, 40}, {0, 0}},
         false,
         std::nullopt},  // empty, below the last row
    };
    for (const auto& [image, pixels, shown, isOpaque, color] : cases) {
        SCOPED_TRACE(testing::PrintToString(pixels.origin) + " " + testing::PrintToString(pixels.size));
        const PictureLook look = image.lookOf(pixels);
        EXPECT_EQ(look.shown, shown);
        EXPECT_EQ(look.isOpaque, isOpaque);
        EXPECT_EQ(look.color, color);
    }
}

TEST(PictureLook, CutsAPictureIntoBandsThatHoldAllThatASampleCanReachAndLittleElse) {
    const Image image = diamond();
    const PictureLook look = image.lookOf({{0, 0}, {DiamondSide, DiamondSide}});
    ASSERT_GT(look.bandCount, 1);
    EXPECT_LE(look.bandCount, PictureLook::MostBands);

    float banded = 0;
    float lastBottom = look.shown.minY();
    for (const Rect& band : look.shownBands()) {
        EXPECT_GE(band.minY(), lastBottom) << "bands go down and never overlap";
        EXPECT_TRUE(band.minX() >= look.shown.minX() && band.maxX() <= look.shown.maxX());
        lastBottom = band.maxY();
        banded += band.size.width * band.size.height;
    }
    EXPECT_LT(banded, 0.75f * look.shown.size.width * look.shown.size.height);

    // Every pixel next to one that is not clear is in a band, as a sample there blends it in.
    const auto isInABand = [&](int column, int row) {
        return std::ranges::any_of(look.shownBands(), [&](Rect band) {
            return band.contains({column + 0.5f, row + 0.5f});
        });
    };
    for (int row = 0; row < DiamondSide; ++row) {
        for (int column = 0; column < DiamondSide; ++column) {
            if (image.bytes[(row * DiamondSide + column) * 4 + 3] == 0) continue;
            for (int down = -1; down <= 1; ++down) {
                for (int across = -1; across <= 1; ++across) {
                    const int x = std::clamp(column + across, 0, DiamondSide - 1);
                    const int y = std::clamp(row + down, 0, DiamondSide - 1);
                    EXPECT_TRUE(isInABand(x, y)) << x << "," << y;
                }
            }
        }
    }

    // A picture without much clear in its box stays one band: its shown box.
    const PictureLook patchLook = patch().lookOf({{0, 0}, {40, 40}});
    ASSERT_EQ(patchLook.bandCount, 1);
    EXPECT_EQ(patchLook.bands[0], patchLook.shown);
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
    // A square patch is drawn as one quad cut to it, a diamond as bands that follow its sides.
    const struct {
        const char* frame;
        float mostShare;  // of what the whole frame would cover
    } pictures[] = {{"patch", 1 / 3.f}, {"diamond", 0.7f}};
    add(ColorLayer::create(Gray));
    for (const auto& [frame, mostShare] : pictures) {
        for (const auto& [name, change] : cases) {
            SCOPED_TRACE(std::string(frame) + " " + name);
            const auto drawn = [&](bool isWhole) {
                Sprite* sprite = addCentred(Sprite::create(frame));
                if (isWhole) sprite->setFrame(SpriteFrame{sprite->frame().texture, sprite->frame().pixels});
                change(sprite);
                const std::pair result{picture(), coveredShare()};
                sprite->removeFromParent();
                return result;
            };
            const auto [cut, cutShare] = drawn(false);
            const auto [whole, wholeShare] = drawn(true);
            EXPECT_LT(cutShare, wholeShare * mostShare);
            int worst = 0;
            for (std::size_t i = 0; i < cut.bytes.size(); ++i)
                worst = std::max(worst, std::abs(cut.bytes[i] - whole.bytes[i]));
            EXPECT_LE(worst, 1);
        }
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

TEST_F(Drawing, AnOpaqueUprightBoxLeavesOutOrCutsBackWhatItHidesOfTheQuadsBelow) {
    add(ColorLayer::create(Gray));  // the background, drawn as the clear colour
    // Below, an opaque picture from 48 to 152 across and 68 to 132 up: red to 80, and green.
    Sprite* below = addCentred(Sprite::create("band"));
    below->setScale(8);
    const float belowShare = coveredShare();
    const struct {
        const char* name;
        Rect cover;
        float rotation;
        float belowShown;  // of the quad below, as a share of it
        std::vector<std::pair<Point, Color>> seen;
    } cases[] = {
        {"over all of it", {{40, 60}, {120, 80}}, 0, 0, {{{100, 100}, White}}},
        {"over its left half", {{40, 60}, {60, 80}}, 0, 0.5f, {{{70, 100}, White}, {{120, 100}, Green}}},
        {"over its top", {{40, 110}, {120, 40}}, 0, 0.65625f, {{{120, 120}, White}, {{120, 80}, Green}}},
        {"inside it", {{80, 80}, {40, 40}}, 0, 1, {{{100, 100}, White}, {{60, 100}, Red}}},
        {"turned", {{40, 60}, {120, 80}}, 30, 1, {{{100, 100}, White}}},
    };
    for (const auto& [name, cover, rotation, belowShown, seen] : cases) {
        SCOPED_TRACE(name);
        ColorLayer* box = add(SceneTest::box(White, cover));
        box->setRotation(rotation);
        const float coverShare =
            cover.size.width * cover.size.height / (windowSize().width * windowSize().height);
        EXPECT_NEAR(coveredShare(), coverShare + belowShown * belowShare, 1e-4);
        for (const auto& [point, color] : seen) EXPECT_EQ(colorAt(point), color) << point.x << "," << point.y;
        box->removeFromParent();
    }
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
    Sprite* stencil = Sprite::create("all");
    addGrayAroundAHole(*scene, stencil);

    // Upright, the picture cuts the hole itself; turned, it needs a stencil. Each surface in turn, as one
    // that is drawn into later need not be the one that was bound when the stencil was made.
    for (const float degrees : {0.f, 30.f}) {
        stencil->setRotation(degrees);
        const Image expected = picture();
        const ColorSurface first(expected.width, expected.height), second(expected.width, expected.height);
        first.draw(frame());
        second.draw(frame());
        for (const ColorSurface* surface : {&first, &second}) {
            const Image drawn = surface->read();
            EXPECT_EQ(drawn.bytes, expected.bytes) << degrees;
            EXPECT_EQ(drawn.colorAt(194, 434), White) << degrees;
            EXPECT_EQ(drawn.colorAt(10, 10), Gray) << degrees;
        }
    }
}

TEST_F(Drawing, AHoleWhoseStencilDrawsNothingCutsNoOthersShape) {
    addGrayAroundAHole(*scene, Sprite::create("all"));

    const std::pair<const char*, std::function<Node*()>> stencils[] = {
        {"off the window",
         [] {
             Sprite* sprite = Sprite::create("all");
             sprite->setPosition({-100, 100});
             return sprite;
         }},
        {"clear",
         [] {
             Sprite* sprite = Sprite::create("clear");
             sprite->setPosition({100, 100});
             return sprite;
         }},
        {"without a picture", [] { return Node::create(); }},
    };
    for (const auto& [name, stencil] : stencils) {
        SCOPED_TRACE(name);
        HoleNode* second = add(HoleNode::create());
        second->setStencil(stencil());
        second->addChild(box(Red, {{100, 90}, {10, 20}}));
        // The first hole shows the white below where the picture is not clear; the second box shows whole.
        const std::vector<Color> expected{White, Red, White, Red};
        EXPECT_EQ(corners(), expected);
        EXPECT_EQ(cornersOf(drawnWithoutStencil()), expected);
        EXPECT_EQ(colorAt({10, 10}), Gray);
        second->removeFromParent();
    }
}

// Nothing lies between the first hole's stencil and the second's box, which that stencil's shape must not
// cut.
TEST_F(Drawing, AHoleWithNothingAroundItCutsNothingFromTheNextHolesBox) {
    add(ColorLayer::create(White));
    Sprite* stencil = Sprite::create("all");
    stencil->setPosition({100, 100});
    add(HoleNode::create())->setStencil(stencil);
    HoleNode* second = add(HoleNode::create());
    second->setStencil(Node::create());
    second->addChild(box(Red, {{80, 80}, {40, 40}}));

    const std::vector<Color> expected{Red, Red, Red, Red};
    EXPECT_EQ(corners(), expected);
    EXPECT_EQ(cornersOf(drawnWithoutStencil()), expected);
}

TEST_F(Drawing, APreparedFrameHasItsTexturesOnTheCardAndItsDrawsBuiltButShowsNoPixelOfThem) {
    needGraphics();
    add(ColorLayer::create(Gray, 128));
    addCentred(Sprite::create("all"));
    add(Sprite::create("patch"))->setPosition({40, 150});
    const DrawList list = frame();
    std::vector<Texture*> textures;
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.texture) textures.push_back(batch.texture);
    }
    ASSERT_THAT(textures, SizeIs(2));
    ASSERT_FALSE(textures[0]->isOnCard());

    // Into a surface of one colour, which must stay as it was.
    const ColorSurface surface(200, 100);
    surface.bind();
    glViewport(0, 0, 200, 100);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    // One thing at each step, in the order of drawing: the fill's kinds of draw, blended and not, then for
    // each picture its texture, and then its kinds.
    Preparation preparation;
    std::vector<int> texturesOnCard;
    while (texturesOnCard.size() < 10 && preparation.advance(mainLoop().renderer(), list))
        texturesOnCard.push_back(int(std::ranges::count_if(textures, &Texture::isOnCard)));
    EXPECT_THAT(texturesOnCard, ElementsAre(0, 0, 1, 1, 1, 2, 2, 2));
    EXPECT_FALSE(preparation.advance(mainLoop().renderer(), list));

    const Image drawn = surface.read();
    for (int y = 0; y < drawn.height; y += 7) {
        for (int x = 0; x < drawn.width; x += 7) ASSERT_EQ(drawn.colorAt(x, y), Blue) << x << ", " << y;
    }
}

namespace {

// Draws its children cut to a box of the window.
class Clipping : public Node {
public:
    static Clipping* create(Rect box) { return make<Clipping>(box); }
    bool init(Rect box) {
        clip = box;
        return true;
    }

protected:
    void renderChildren(DrawList& list, const Brush& brush, float blend) const override {
        const Rect whole = list.clip();
        list.setClip(clip);
        Node::renderChildren(list, brush, blend);
        list.setClip(whole);
    }

private:
    Rect clip;
};

}  // namespace

TEST_F(Drawing, AClippedQuadShowsOnlyInItsBoxAndSharesADrawCallOnlyWithThoseOfTheSameBox) {
    add(ColorLayer::create(White));
    Clipping* clipping = add(Clipping::create({{90, 0}, {20, 320}}));
    clipping->addChild(box(Red, {{0, 50}, {568, 100}}));
    Sprite* inside = Sprite::create("all");
    inside->setPosition({100, 200});
    clipping->addChild(inside);
    add(Sprite::create("all"))->setPosition({300, 200});

    // Across the clip's edges at 90 and 110; above the red, the picture's quarters.
    for (const Image& drawn : {picture(), drawnWithoutStencil()}) {
        const auto at = [&](Point point) { return colorAt(drawn, point); };
        EXPECT_EQ(at({89, 100}), White);
        EXPECT_EQ(at({91, 100}), Red);
        EXPECT_EQ(at({109, 100}), Red);
        EXPECT_EQ(at({111, 100}), White);
        EXPECT_EQ(at({95, 205}), Red);
        EXPECT_EQ(at({105, 205}), Green);
        EXPECT_EQ(at({295, 205}), Red);
    }
    const DrawList list = frame();
    EXPECT_EQ(list.batches().size(), 3u);
    EXPECT_EQ(list.batches().back().clip, (Rect{{}, windowSize()}));
    EXPECT_FALSE(Renderer::drawsOffscreen(list));
}

// Wherever in a pixel a clip's edge falls, the pixels there go to the clip or to a quad that ends at the same
// edge from the other side, never to both or neither: across and up, with the clip on either side, at a scale
// at which the edge lies on a whole number of units and at one at which it does not.
TEST_F(Drawing, AClipAndAQuadEndingAtItsEdgeFromTheOtherSideCoverEveryPixelThereOnce) {
    needGraphics();
    constexpr int Thick = 8;  // pixels and units, along the edge
    const struct {
        float units;  // from the view's start to its end across the edge
        int pixels;
        float edge;  // in units
    } cases[] = {
        {40, 40, 10.5f},
        {40, 40, 10.25f},
        {40, 40, 10.75f},
        // The field's end in a window 1080 pixels tall and 2522 wide: at 302.5 pixels, by way of a scale that
        // floating point only comes near.
        {2522 * 320.f / 1080, 2522, (2522 * 320.f / 1080 - 568) / 2},
    };
    for (const auto& [units, pixels, edge] : cases) {
        for (const bool isAcross : {true, false}) {
            for (const bool isClipPast : {true, false}) {
                SCOPED_TRACE(format("edge at %g of %g units %s, the clip %s it", edge, units,
                                    isAcross ? "across" : "up", isClipPast ? "past" : "before"));
                const auto span = [&](float from, float to) {
                    return isAcross ? Rect{{from, 0}, {to - from, Thick}}
                                    : Rect{{0, from}, {Thick, to - from}};
                };
                const Rect clip = isClipPast ? span(edge, units) : span(0, edge);
                const Rect other = isClipPast ? span(0, edge) : span(edge, units);
                const Rect view = span(0, units);
                const auto drawn = [&](const std::function<void(DrawList&)>& add) {
                    DrawList list;
                    list.begin(view.size);
                    add(list);
                    return mainLoop().renderer().drawToImage(list, isAcross ? pixels : Thick,
                                                             isAcross ? Thick : pixels);
                };
                // Half white each: a pixel that both cover shows lighter, one that neither does shows black.
                const Brush half{{}, White, 128};
                const Image halves = drawn([&](DrawList& list) {
                    list.addFill(half, other);
                    list.setClip(clip);
                    list.addFill(half, view);
                });
                // An opaque box in the clip cuts the red quad below it back to the clip's edge. The red falls
                // a unit short of the view at one side, so that it is drawn as a quad and not as the
                // backdrop.
                const Image cutBack = drawn([&](DrawList& list) {
                    list.addFill({{}, Red}, isAcross ? Rect{{0, 1}, {units, Thick - 1}}
                                                     : Rect{{1, 0}, {Thick - 1, units}});
                    list.setClip(clip);
                    list.addFill({{}, Blue}, view);
                });
                int unlike = 0, bare = 0;
                for (int along = 0; along < pixels; ++along) {
                    const int x = isAcross ? along : Thick / 2, y = isAcross ? Thick / 2 : along;
                    unlike += halves.colorAt(x, y) != (Color{128, 128, 128});
                    bare += cutBack.colorAt(x, y) == Black;
                }
                EXPECT_EQ(unlike, 0) << "pixels covered twice or not at all";
                EXPECT_EQ(bare, 0) << "pixels between the clip and the quad cut back to it";
            }
        }
    }
}

// An opaque surround over the whole window hides all that was drawn before its hole but the hole, so that is
// cut to the hole's box and looks as it did. One that leaves some of the window open cuts nothing.
TEST_F(Drawing, AnOpaqueSurroundOverTheWindowCutsWhatLiesBelowToTheHolesBox) {
    add(ColorLayer::create(White));
    add(box(Red, {{0, 98}, {568, 4}}));  // across the window and through the hole
    const auto addHole = [&](Rect surround) {
        Sprite* stencil = Sprite::create("all");
        stencil->setPosition({100, 100});
        HoleNode* hole = add(HoleNode::create());
        hole->setStencil(stencil);
        hole->addChild(ColorLayer::create(Gray, 255, surround));
        return hole;
    };
    const auto cutBox = [](const DrawList& list) {
        const auto cut = std::ranges::find(list.batches(), DrawList::Stencil::Cut, &DrawList::Batch::stencil);
        return cut == list.batches().end() ? Rect{} : cut->bounds;
    };
    const Rect window{{}, windowSize()};

    HoleNode* hole = addHole(window);
    DrawList list = frame();
    EXPECT_EQ(list.batches().front().clip, cutBox(list));
    EXPECT_LT(list.batches().front().clip.size.width, 30);
    EXPECT_EQ(list.batches().back().clip, window);
    for (const Image& drawn : {picture(), drawnWithoutStencil()}) {
        const auto at = [&](Point point) { return colorAt(drawn, point); };
        EXPECT_EQ(at({95, 100}), Red);
        EXPECT_EQ(at({95, 95}), White);
        EXPECT_EQ(at({105, 95}), Gray);  // the stencil's clear quarter
        EXPECT_EQ(at({50, 100}), Gray);
    }

    hole->removeFromParent();
    addHole({{}, {300, 320}});
    list = frame();
    EXPECT_EQ(list.batches().front().clip, window);
    EXPECT_EQ(colorAt({400, 100}), Red);
}

// A clip keeps what lies below from being cut to the hole's box where the surround does not paint, the cut
// keeps what was clipped before it within its own clip, and a clipped stencil cuts the hole only within it.
TEST_F(Drawing, AClipOnAnySideOfAHoleKeepsWhatShowsOutsideIt) {
    add(ColorLayer::create(White));
    const Rect window{{}, windowSize()};
    const Rect narrowerThanTheHole{{96, 0}, {8, 320}};  // the hole's box is 90 to 110 across
    const struct {
        const char* name;
        Rect bandClip;
        Rect stencilClip;
        Rect surroundClip;
        std::vector<std::pair<Point, Color>> seen;
    } cases[] = {
        {"the surround in a clip narrower than the window",
         window,
         window,
         {{}, {300, 320}},
         {{{400, 100}, Red}, {{400, 200}, White}, {{50, 100}, Gray}, {{95, 100}, Red}, {{105, 95}, Gray}}},
        {"the surround in a clip narrower than the hole",
         window,
         window,
         narrowerThanTheHole,
         {{{50, 100}, Red}, {{93, 100}, Red}, {{93, 95}, White}, {{107, 95}, White}, {{102, 95}, Gray}}},
        {"the band in a clip narrower than the hole",
         narrowerThanTheHole,
         window,
         window,
         {{{93, 100}, White}, {{97, 100}, Red}, {{50, 100}, Gray}, {{102, 95}, Gray}}},
        {"the stencil in a clip narrower than the hole",
         window,
         narrowerThanTheHole,
         window,
         {{{93, 100}, Gray}, {{97, 100}, Red}, {{97, 95}, White}, {{50, 100}, Gray}}},
    };
    for (const auto& [name, bandClip, stencilClip, surroundClip, seen] : cases) {
        SCOPED_TRACE(name);
        Clipping* band = add(Clipping::create(bandClip));
        band->addChild(box(Red, {{0, 98}, {568, 4}}));  // across the window and through the hole
        Sprite* picture = Sprite::create("all");
        picture->setPosition({100, 100});
        Clipping* stencil = Clipping::create(stencilClip);
        stencil->addChild(picture);
        HoleNode* hole = add(HoleNode::create());
        hole->setStencil(stencil);
        Clipping* surround = Clipping::create(surroundClip);
        surround->addChild(ColorLayer::create(Gray));
        hole->addChild(surround);
        for (const Image& drawn : {Drawing::picture(), drawnWithoutStencil()}) {
            for (const auto& [point, color] : seen) {
                EXPECT_EQ(colorAt(drawn, point), color) << point.x << "," << point.y;
            }
        }
        band->removeFromParent();
        hole->removeFromParent();
    }
}

// The first hole's shape is cleared from the stencil everywhere, not only within the second's clip. The
// second surround leaves the window's top open, so that what lies below it is drawn whole.
TEST_F(Drawing, AHoleCutInAClipTakesNothingOfAnEarlierHolesShape) {
    add(ColorLayer::create(White));
    const auto addHole = [&](Point place, Rect clip, ColorLayer* surround) {
        Sprite* picture = Sprite::create("all");
        picture->setPosition(place);
        Clipping* stencil = Clipping::create(clip);
        stencil->addChild(picture);
        HoleNode* hole = add(HoleNode::create());
        hole->setStencil(stencil);
        hole->addChild(surround);
    };
    addHole({100, 100}, {{}, windowSize()}, ColorLayer::create(Gray));
    addHole({300, 100}, {{296, 0}, {8, 320}}, box(Blue, {{}, {568, 200}}));

    for (const Image& drawn : {picture(), drawnWithoutStencil()}) {
        const auto at = [&](Point point) { return colorAt(drawn, point); };
        EXPECT_EQ(at({95, 105}), Blue);
        EXPECT_EQ(at({293, 105}), Blue);
        EXPECT_EQ(at({298, 105}), Gray);
    }
}

// The bars beside or above the picture are black; a clip is cut within the picture, and ends with its frame.
TEST_F(Drawing, AClipInALetterboxedWindowIsCutWithinThePictureAndLastsOnlyItsFrame) {
    needGraphics();
    ColorLayer* backdrop = add(ColorLayer::create(White));
    Clipping* clipping = add(Clipping::create({{90, 50}, {20, 100}}));
    clipping->addChild(ColorLayer::create(Red));
    const struct {
        const char* name;
        Renderer::Viewport viewport;  // of a picture 1136 by 640 pixels, between equal bars
    } windows[] = {{"bars beside it", {40, 0, 1136, 640}}, {"bars above and below it", {0, 30, 1136, 640}}};
    const std::pair<Point, Color> seen[] = {
        {{91, 100}, Red},   {{109, 100}, Red},   {{100, 51}, Red},   {{100, 149}, Red},
        {{89, 100}, White}, {{111, 100}, White}, {{100, 49}, White}, {{100, 151}, White},
    };
    for (const auto& [name, viewport] : windows) {
        SCOPED_TRACE(name);
        const ColorSurface surface(viewport.width + 2 * viewport.x, viewport.height + 2 * viewport.y);
        surface.draw(frame(), viewport);
        const Image drawn = surface.read();
        for (const auto& [point, color] : seen) {
            const int row = drawn.height - 1 - (viewport.y + int(2 * point.y));
            EXPECT_EQ(drawn.colorAt(viewport.x + int(2 * point.x), row), color) << point.x << "," << point.y;
        }
        EXPECT_EQ(drawn.colorAt(0, 0), Black);
    }

    clipping->removeFromParent();
    backdrop->setColor(Gray);
    EXPECT_EQ(colorAt({10, 10}), Gray);
}
