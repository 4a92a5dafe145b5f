/*
 * Puts nodes on the fixture's page, captures the frame and compares single pixels, or the box
 * around what was drawn, with numbers worked out by hand. The pictures are mostly plain colours or
 * two-coloured halves written just before use, so a flipped, shifted or wrongly blended drawing
 * changes a known pixel. Scene points count y upward from the bottom while image rows count
 * downward from the top, and the helpers convert between the two. Expected colours assume a black
 * screen under the page. The last test needs no page and builds its own headless windows.
 */
#include "Render/ClippingNode.h"
#include "Render/DrawNode.h"
#include "Render/FrameSheet.h"
#include "Render/Label.h"
#include "Render/ProgressTimer.h"
#include "Render/RenderTexture.h"
#include "Support/EngineTest.h"

namespace testing_support {
namespace {

using testing::ElementsAre;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kClear{0, 0, 0, kTransparent};
constexpr Vec2 kMiddle{200, 150};
constexpr auto kFont = "fonts/TitilliumWeb-Regular.ttf";

class Drawing : public EngineTest {
protected:
    /// A picture of 100 x 100 whose upper half has one colour and whose lower half another.
    std::string halves(Color upper, Color lower, const std::string& name = "halves.png") {
        Image image({100, 100});
        // 5000 pixels are 50 rows of 100. Rows are stored from the top down, so the first half of
        // the pixels is the upper half on screen.
        std::ranges::fill(image.pixels().first(5000), upper);
        std::ranges::fill(image.pixels().last(5000), lower);
        image.savePng(name);
        // A second call with the same name overwrites the first picture, so a test that needs two
        // at once must name them.
        return data / name;
    }

    /// The box around every pixel that is not black.
    Rect inkBox() {
        const Image frame = director.captureFrame();
        // On a black frame low stays at 1e6 and high at 0, so both sides come out negative. The
        // tests that expect isEmpty() rely on that.
        Vec2 low{1e6, 1e6};
        Vec2 high;
        for (int row = 0; row < kScreen.height; ++row) {
            for (int column = 0; column < kScreen.width; ++column) {
                if (frame.at(column, row) == kBlack) continue;
                // Turns the row around: with a height of 300, row 299 has its lower edge at y 0.
                // The corner is the pixel's lower left one, hence the + 1 for the far edges below:
                // columns 150 to 249 give a left of 150 and a width of 100.
                const Vec2 corner{static_cast<float>(column), static_cast<float>(kScreen.height - 1 - row)};
                low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
                high = {std::max(high.x, corner.x + 1), std::max(high.y, corner.y + 1)};
            }
        }
        return {low, {high.x - low.x, high.y - low.y}};
    }

    // Copies the pixels out, since the image ends with this call, so that two whole drawings can
    // be compared with ==.
    std::vector<Color> frame() {
        const Image image = director.captureFrame();
        return {image.pixels().begin(), image.pixels().end()};
    }
};

TEST_F(Drawing, APictureStandsUprightAndIsKnownByItsContentNotItsName) {
    const auto sprite = page->addChildAt(Sprite::create(halves(kRed, kBlue, "really-a-png.jpg")), kMiddle);
    EXPECT_EQ(inkBox(), (Rect{{150, 100}, {100, 100}}));
    EXPECT_EQ(pixelAt(200, 190), kRed);
    EXPECT_EQ(pixelAt(200, 110), kBlue);

    director.purgeCachedData();
    EXPECT_EQ(pixelAt(200, 190), kRed) << "a picture in use comes back after a purge";

    // Turned by 60 degrees about its upright axis, the picture is 100 * cos 60 = 50 wide. The
    // height above 100 shows that perspective is applied.
    sprite->setTurn(60);
    EXPECT_NEAR(inkBox().width(), 50, 2);
    EXPECT_GT(inkBox().height(), 103) << "the near edge grows";
}

TEST_F(Drawing, ASpriteTakesTheSizeOfAPictureSwappedInAndNoPictureDrawsNothing) {
    const auto sprite = page->addChildAt(Sprite::create(halves(kRed, kBlue)), kMiddle);
    sprite->setTexture(pictureFile({20, 40}, kRed));
    EXPECT_EQ(sprite->contentSize(), (Size{20, 40}));
    EXPECT_EQ(inkBox(), (Rect{{190, 130}, {20, 40}}));

    sprite->setTexture("");
    EXPECT_EQ(sprite->contentSize(), Size());
    EXPECT_TRUE(inkBox().isEmpty());
    EXPECT_EQ(log.count("Cannot"), 0) << "no picture is not a missing one";
}

TEST_F(Drawing, APictureDrawnSmallShowsTheMeanOfItsPixels) {
    // Stripes four pixels wide, on a picture whose sides are halved to odd numbers on the way down.
    Image stripes({100, 60});
    for (std::size_t pixel = 0; pixel < stripes.pixels().size(); ++pixel) {
        // pixel % 100 is the column, / 4 the stripe and % 2 its colour. Column 50, which lands on
        // x 200 at full size, is in stripe 12 and therefore red.
        stripes.pixels()[pixel] = pixel % 100 / 4 % 2 == 0 ? kRed : kBlue;
    }
    stripes.savePng("stripes.png");
    const auto sprite = page->addChildAt(Sprite::create(data / "stripes.png"), kMiddle);
    EXPECT_EQ(pixelAt(200, 150), kRed) << "at its own size";

    // At 0.25 the sprite is 25 wide and starts at x 187.5, so the centre of pixel 200 falls on
    // column (200.5 - 187.5) * 4 = 52, the border between a red and a blue stripe. At the smaller
    // scales one pixel spans several stripes. Picking single pixels of the picture would give pure
    // red or blue.
    for (const float scale : {0.25f, 0.125f, 0.05f}) {
        sprite->setScale(scale);
        EXPECT_THAT(pixelAt(200, 150), IsAbout(Color{128, 0, 127})) << "at " << scale;
    }
}

TEST_F(Drawing, OpacityBlendsAndIsNotHandedDown) {
    const auto backdrop = page->addChild(ColorLayer::create({0, 0, 255, 128}, page->contentSize()));
    backdrop->addChildAt(Sprite::create(pictureFile({10, 10}, kRed)), {5, 5});
    // The picture's own alpha and the sprite's opacity multiply: about half of a half leaves a
    // quarter of red, 64, over three quarters of the backdrop's 128 blue, 96. The first sprite
    // stays pure red although its parent is half transparent.
    backdrop->addChildAt(Sprite::create(pictureFile({10, 10}, {255, 0, 0, 128})), {15, 5})->setOpacity(128);

    EXPECT_EQ(pixelAt(5, 5), kRed);
    EXPECT_THAT(pixelAt(15, 5), IsAbout(Color{64, 0, 96}));
    EXPECT_THAT(pixelAt(25, 5), IsAbout(Color{0, 0, 128}));
}

TEST_F(Drawing, ABackdropHidesWhatLiesUnderItOnlyWhileItIsOpaqueAndCoversAll) {
    page->addChild(ColorLayer::create(kBlue, page->contentSize()));
    const auto backdrop = page->addChildAt(Sprite::create(pictureFile(kScreen, kRed)), kMiddle);
    EXPECT_EQ(pixelAt(0, 0), kRed);
    // If drawing skips what an opaque backdrop covers, the blue layer has to come back as soon as
    // either condition fails. Here it must show through by half.
    backdrop->setOpacity(128);
    EXPECT_THAT(pixelAt(0, 0), IsAbout(Color{128, 0, 127}));
    backdrop->setOpacity(kOpaque);
    // One point to the right uncovers just column 0, the column that is read.
    backdrop->setPosition(kMiddle + Vec2{1, 0});
    EXPECT_EQ(pixelAt(0, 0), kBlue);
}

TEST_F(Drawing, AClippingNodeShowsItsContentOnlyOnTheStencilsInkAndFadesIt) {
    // The lower half has an alpha of 12 / 255 = 0.047, just below the threshold of 0.05 passed to
    // the clipping node, so it must count as no ink although it is not fully clear.
    const std::string mask = halves(kWhite, Color{255, 255, 255, 12}.premultiplied());
    const auto addClipped = [&](Vec2 position, Color color) {
        auto clip = page->addChildAt(ClippingNode::create(Sprite::create(mask), 0.05f), position);
        // The content is far larger than the 100 x 100 stencil, so the edges found in the frame
        // are those of the stencil.
        clip->addChild(Sprite::create(pictureFile({400, 400}, color)));
        return clip;
    };
    addClipped({100, 150}, kRed);
    EXPECT_EQ(inkBox(), (Rect{{50, 150}, {100, 50}}));

    // This content reaches from x 50 to 450 and so lies over the first clip too. Its own stencil
    // covers x 200 to 300; with the first one's mask still in force, the red at x 100 would be
    // painted over. Unlike a plain parent, the clipping node passes its opacity on to its content.
    addClipped({250, 150}, kBlue)->setOpacity(128);
    EXPECT_EQ(pixelAt(100, 175), kRed) << "one clip's mask must not serve the next";
    EXPECT_THAT(pixelAt(250, 175), IsAbout(Color{0, 0, 128}));
}

TEST_F(Drawing, ProgressUncoversASectorOrABar) {
    using enum ProgressTimer::Type;
    // What is lit of the quarters, clockwise from the top right.
    const std::vector<std::tuple<ProgressTimer::Type, bool, float, std::string>> cases{
        {Radial, false, 0, "...."}, {Radial, false, 25, "#..."}, {Radial, false, 70, "###."},
        {Radial, true, 25, "...#"}, {Radial, true, 45, "..##"},  {Radial, true, 120, "####"},
        {Bar, false, 50, "..##"},   {Bar, false, 100, "####"},
    };
    const std::string picture = halves(kRed, kBlue);
    for (const auto& [type, isReversed, percentage, expected] : cases) {
        const auto timer = page->addChildAt(ProgressTimer::create(Sprite::create(picture), type), kMiddle);
        timer->setReverseDirection(isReversed);
        timer->setPercentage(percentage);

        std::string lit;
        // The points lie near the picture's corners, 45 to the side of its centre and 48 above or
        // below. The third is passed at about 223 degrees, or 62 %, which is why 70 lights it.
        for (const auto& [x, y] : {std::pair(245, 198), {245, 102}, {155, 102}, {155, 198}}) {
            // A quarter counts as lit only in the colour of its own half, so a picture uncovered
            // upside down fails as well.
            lit += pixelAt(x, y) == (y > 150 ? kRed : kBlue) ? '#' : '.';
        }
        EXPECT_EQ(lit, expected) << percentage << (isReversed ? " % reversed" : " %");
        // A timer left in place would show through the dark parts of the next one.
        timer->removeFromParent();
    }
}

TEST_F(Drawing, ASegmentHasRoundEndsAndOneEvenColour) {
    page->addChild(DrawNode::create())->drawSegment({100, 150}, {300, 150}, 25, {255, 0, 0, 128});
    // The points are in the left cap, at its joint, on the line, near its upper edge, and in the
    // right cap, sqrt(15² + 15²) = 21 from the end. Half-transparent red shows overlaps: a place
    // painted twice would reach about 192 instead of 128.
    for (const auto& [x, y] : {std::pair(77, 150), {100, 150}, {200, 150}, {200, 172}, {315, 165}}) {
        EXPECT_THAT(pixelAt(x, y), IsAbout(Color{128, 0, 0})) << x << ", " << y;
    }
    // 22 to the left and 22 up is 31 from the end point, outside the radius of 25. A square end
    // would cover it.
    EXPECT_EQ(pixelAt(78, 172), kBlack);
}

TEST_F(Drawing, ARenderTextureKeepsAlphaThroughBlendModesAndSavesIt) {
    const auto mask = Sprite::create(halves(Color{0, 0, 0, 128}, kClear));
    const auto photo = Sprite::create(pictureFile({100, 100}, kRed));
    mask->setBlend(kOverwrite);
    // The photo is multiplied by the alpha already on the canvas and replaces what is there. That
    // works only after the mask has been drawn, so the order in the loop below matters.
    photo->setBlend({Blend::Factor::DestinationAlpha, Blend::Factor::Zero});

    const std::string file = pictureFile({1, 1});
    // Loads the old picture of that name first, so that the sprite made after saving would show it
    // if the cache were not renewed.
    Sprite::create(file);
    RenderTexture canvas({100, 100});
    canvas.render([&](Renderer& renderer) {
        for (const auto& sprite : {mask, photo}) sprite->visit(renderer, Transform::translation({50, 50}));
        EXPECT_EQ(renderer.takeError(), 0);
    });
    ASSERT_TRUE(canvas.saveToFile(file));

    page->addChild(ColorLayer::create(kBlue, page->contentSize()));
    page->addChildAt(Sprite::create(file), kMiddle);
    // The upper half was saved as half-transparent red and mixes evenly with the blue layer. The
    // lower half had an alpha of 0 and leaves the blue as it is.
    EXPECT_THAT(pixelAt(200, 190), IsAbout(Color{128, 0, 127})) << "the new file, not the cached one";
    EXPECT_EQ(pixelAt(200, 110), kBlue);
}

TEST_F(Drawing, ASheetsFramesPlayInTurn) {
    // Writes halves.png, which the sheet below names as its texture.
    halves(kRed, kBlue);
    const FrameSheet sheet(data.write("sheet.plist", R"(<plist><dict>
        <key>frames</key><dict>
            <key>upper</key><dict><key>frame</key><string>{{0,0},{100,50}}</string></dict>
            <key>lower</key><dict><key>frame</key><string>{{0,50},{100,50}}</string></dict>
        </dict>
        <key>metadata</key><dict><key>textureFileName</key><string>halves.png</string></dict></dict></plist>)"));
    const auto sprite = page->addChildAt(Sprite::create(), kMiddle);
    sprite->run(repeatForever(animate(*sprite, {sheet.frame("upper"), sheet.frame("lower")}, 0.5)));

    // Samples in the middle of each half-second frame, at 0.25, 0.75 and 1.25 seconds, so that a
    // small error in time cannot pick the neighbouring frame.
    wait(0.25);
    for (const Color expected : {kRed, kBlue, kRed}) {
        EXPECT_EQ(pixelAt(200, 150), expected);
        wait(0.5);
    }
    EXPECT_EQ(sprite->contentSize(), (Size{100, 50}));
}

TEST_F(Drawing, TextStandsOnItsBaselineInABoxAsHighAsItsLines) {
    const auto label = page->addChildAt(Label::createWithTTF("HH", kFont, 100), {50, 20}, Anchor::kBottomLeft);
    label->setColor(kRed);
    EXPECT_NEAR(label->contentSize().height, 152.1, 0.1);
    // The box stands on y 20 and the baseline lies 38.8 above its lower edge. An H has nothing
    // below the baseline, so its ink starts there.
    EXPECT_NEAR(inkBox().bottom(), 20 + 38.8, 1);
    EXPECT_NEAR(inkBox().height(), 68, 2);
    EXPECT_NEAR(inkBox().center().x, label->boundingBox().center().x, 1.5);
    // Three points in from the left edge is inside the first upright of the H.
    EXPECT_EQ(pixelAt(static_cast<int>(inkBox().left()) + 3, 70), kRed);

    const Rect plain = inkBox();
    label->enableShadow(kBlue, {5, -7});
    // y counts upward, so an offset of -7 moves the shadow down and extends the ink at the bottom
    // and the right.
    EXPECT_THAT((std::array{inkBox().right(), inkBox().bottom()}), ElementsAre(plain.right() + 5, plain.bottom() - 7));
}

TEST_F(Drawing, LinesAreSpacedAndAlignedWithinTheBox) {
    // The second line is blank but wider than the H. It makes the box wide enough to tell left
    // from centred, and it has to count although it leaves no ink.
    const auto label = page->addChildAt(Label::createWithTTF("H\n            ", kFont, 50), kMiddle);
    label->setLineSpacing(-20);
    // A line at size 50 is 76.05 high, half of the 152.1 at size 100. The spacing is added once,
    // between the two lines.
    EXPECT_NEAR(label->contentSize().height, 2 * 76.05 - 20, 0.1);
    EXPECT_LT(inkBox().right(), 180);
    label->setAlignment(Label::Alignment::Center);
    EXPECT_NEAR(inkBox().center().x, 200, 1);

    label->setText("H");
    const Rect centered = inkBox();
    // The box grows evenly around its middle and the text is centred in it, so the ink must not
    // move.
    label->setContentSize({300, 200});
    EXPECT_EQ(inkBox(), centered);
    EXPECT_EQ(label->boundingBox(), (Rect{{50, 50}, {300, 200}}));
}

TEST_F(Drawing, TheSystemFontFallsBackForChineseAndReplacesWhatIsNoText) {
    const auto label = page->addChildAt(Label::createWithSystemFont("", 60), kMiddle);
    // Returns the whole frame and leaves the text in place, so inkBox() afterwards measures the
    // text drawn last.
    const auto drawn = [&](const char* text) {
        label->setText(text);
        return frame();
    };
    const auto replacement = drawn("\uFFFD");
    EXPECT_NE(replacement, drawn(""));
    EXPECT_EQ(replacement, drawn("\xFF"));
    EXPECT_EQ(replacement, drawn("\U0010FFFD")) << "a character that no font has";

    // The replacement character is a diamond with a question mark cut out, not the font's empty box.
    const Rect mark = inkBox();
    const Image image = director.captureFrame();
    const auto isLit = [&](float x, float y) {
        return image.at(static_cast<int>(x), kScreen.height - 1 - static_cast<int>(y)).red > 127;
    };
    EXPECT_NEAR(mark.width(), 48, 2);
    EXPECT_NEAR(mark.height(), mark.width(), 1);
    // A diamond leaves the corners of its box dark and is lit at mid-height near its sides. An
    // empty box glyph would have it the other way round.
    EXPECT_FALSE(isLit(mark.left() + 2, mark.top() - 2));
    EXPECT_FALSE(isLit(mark.right() - 2, mark.bottom() + 2));
    EXPECT_TRUE(isLit(mark.left() + mark.width() / 5, mark.center().y));
    int cutOut = 0;
    // Walks up the middle column, leaving out 5 points at each end, and counts the dark ones,
    // which belong to the question mark.
    for (int step = 5; step < mark.height() - 5; ++step) cutOut += isLit(mark.center().x, mark.bottom() + step) ? 0 : 1;
    EXPECT_GT(cutOut, 3);

    // Two characters drawn as the same placeholder would give equal frames.
    EXPECT_NE(drawn("飛"), drawn("行"));
    // The order in which the two arguments above are evaluated is not fixed, so either character
    // may be the one measured; the range has to fit both.
    EXPECT_NEAR(inkBox().width(), 55, 5);
}

TEST_F(Drawing, WhatIsMissingOrBrokenIsLoggedOnceAndNothingIsDrawnOrPlayed) {
    const std::string whole = readFile(halves(kRed, kBlue));
    const std::string jpeg = readFile(Files::instance().pathForReading("images_iphone/common/bg_common.jpg"));
    // The PNG and the JPEG are cut in half, so their headers are intact and the failure comes
    // while the pixels are being read.
    const std::vector<std::string> files{data / "missing", data.write("garbage", "no picture, font or sound"),
                                         data.write("cut-off", whole.substr(0, whole.size() / 2)),
                                         data.write("half-a-jpeg", jpeg.substr(0, jpeg.size() / 2))};
    for (const std::string& file : files) {
        for (int use = 0; use < 2; ++use) {
            page->addChildAt(Sprite::create(file), kMiddle);
            EXPECT_TRUE(inkBox().isEmpty());
        }

        page->addChildAt(Label::createWithTTF("text", file, 50), kMiddle);
        page->addChildAt(Sprite::create(), kMiddle)->setFrame(FrameSheet(file).frame("any"));
        EXPECT_TRUE(inkBox().isEmpty());
        Audio::instance().playMusic(file);
        EXPECT_EQ(Audio::instance().music(), "");
        EXPECT_EQ(Audio::instance().playEffect(file), 0);
        // Two sprites, a label, a sheet, music and an effect have asked for the file by now, and
        // together they may leave one entry.
        EXPECT_EQ(log.count(file), 1);
    }

    EXPECT_FALSE(Files::instance().hasMetBrokenAsset()) << "those were the user's files";
    // Creating the sprite is enough to set the flag; nothing has to be drawn. The check for false
    // must come before this line.
    Sprite::create("no/such/asset.png");
    EXPECT_TRUE(Files::instance().hasMetBrokenAsset());
}

TEST(Screen, TheHeightIsFixedAndShapesBeyondTheRangeGetBars) {
    // Shapes from 4:3 to 16:9 fill the window, with a width of 1024 times the ratio: 1024 * 16 / 9
    // = 1820.44. A 2400 x 900 window is wider, so 1600 x 900 is used with (2400 - 1600) / 2 = 400
    // left free at each side. 800 x 1000 is too narrow and keeps 800 x 600, with bars of 200.
    const std::vector<std::tuple<PixelSize, float, PixelRect>> cases{
        {{1920, 1080}, 1820.44f, {0, 0, {1920, 1080}}},
        {{2048, 1536}, 1365.33f, {0, 0, {2048, 1536}}},
        {{2400, 900}, 1820.44f, {400, 0, {1600, 900}}},
        {{800, 1000}, 1365.33f, {0, 200, {800, 600}}},
    };
    for (const auto& [size, visibleWidth, viewport] : cases) {
        Window window(size, /*headless=*/true);
        window.setVisibleHeight(1024);
        EXPECT_NEAR(window.visibleSize().width, visibleWidth, 0.01);
        EXPECT_EQ(window.viewport(), viewport);

        const Size whole = size.asPoints();
        // Window points are passed as fractions of the whole window, bars included, counted from
        // the top left. The viewport's corner must map to the scene's upper left corner, at y
        // 1024.
        const Vec2 topLeft = window.toScenePoint({viewport.x / whole.width, viewport.y / whole.height});
        EXPECT_NEAR((topLeft - Vec2{0, 1024}).length(), 0, 0.01);
    }
}

}  // namespace
}  // namespace testing_support
