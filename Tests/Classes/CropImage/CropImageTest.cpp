/*
 * Tests the page that crops a chosen picture to a 480-pixel photo. Each test starts on the
 * new-profile form, answers the picker with a generated picture, moves it by touch or wheel, and
 * then reads the picture's place on screen or the pixels of the saved file. Loading finishes a
 * little after the picker answers, so tests wait before they touch the picture. Sliding back takes
 * time too, and places are read before or after it on purpose.
 */
#include <filesystem>

#include "Config/Config.h"
#include "CropImage/CropImageScene.h"
#include "Support/ProfileTest.h"

namespace testing_support {
namespace {

using namespace testing;
using vantor::Config;

constexpr auto kNoPhoto = "profile/img_new_profile.png";

MATCHER_P(IsNear, point, "") {
    return (arg - point).length() < 0.1f;
}

/// Places are given from the middle of the screen, where the 700-point square lies.
class Cropping : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        openNewForm();
    }

    /// Red on the left and blue on the right.
    void openPicture(PixelSize size) {
        // The path is kept because the picture on screen is found by its file name; place and
        // height depend on it.
        path = writePicture("head_image/a.png", size, kRed, kBlue);
        answerPicker("a.png");
        wait(0.1);
    }

    static Vec2 at(Vec2 offset) { return Vec2{Config::centerX, Config::centerY} + offset; }
    Vec2 place() { return boxOf(path).center() - at({}); }
    float height() { return boxOf(path).height(); }

    // These pass single touch events, so a test can hold several fingers down and interleave their
    // moves.
    static void press(int finger, Vec2 offset) { Input::instance().touchBegan(finger, at(offset)); }
    static void move(int finger, Vec2 offset) { Input::instance().touchMoved(finger, at(offset)); }
    static void turnWheel(Vec2 offset, float notches) { Input::instance().wheelTurned(at(offset), notches); }

    std::string path;
};

TEST_F(Cropping, SavesWhatLiesInTheWindowOnce) {
    openPicture({1024, 512});
    // The picture is scaled to a height of 1024 points, here by two, which makes it 2048 wide.
    EXPECT_FLOAT_EQ(height(), 1024);
    drag(at({}), at({180, 0}), 0.2);
    tap(kSave);
    // The first save settles the result: the second save, the cancel, going back and the drag must
    // all have no effect.
    tap(kSave);
    tap(kCancel);
    back();
    drag(at({}), at({-50, 0}), 0.2);
    EXPECT_THAT(place(), IsNear(Vec2{180, 0}));
    wait(0.4);
    EXPECT_EQ(pageName(), "NewProfile");
    EXPECT_TRUE(shows(cropPath("a.png")));
    EXPECT_EQ(log.count("draw times"), 2);
    EXPECT_EQ(log.count("OpenGL error"), 0);

    // 180 points on the screen are 120 pixels of the photo.
    const Image photo = Image::load(cropPath("a.png")).value();
    ASSERT_EQ(photo.size(), (PixelSize{480, 480}));
    EXPECT_TRUE(photo.isOpaque());
    EXPECT_EQ(photo.at(0, 0), kRed);
    // The border between the colours was dragged 180 points to the right, which puts it at column
    // 240 + 120 = 360. Sampling three pixels to either side leaves room for smoothing.
    EXPECT_EQ(photo.at(357, 240), kRed);
    EXPECT_EQ(photo.at(363, 240), kBlue);
    EXPECT_EQ(photo.at(479, 479), kBlue);
}

TEST_F(Cropping, ThePhotoStandsUprightAndTheMaskShowsBesideANarrowPicture) {
    Image picture({100, 400});
    std::ranges::fill(picture.pixels(), kBlue);
    // Pixel rows run from the top, so the first half of the pixels is the upper half of the
    // picture.
    std::ranges::fill(picture.pixels().first(picture.pixels().size() / 2), kRed);
    picture.savePng("head_image/a.png");
    answerPicker("a.png");
    wait(0.1);
    saveCrop();

    const Image photo = Image::load(cropPath("a.png")).value();
    const Image mask =
        Image::load(Files::instance().pathForReading(Config::returnPath("design_by_me/crop.png"))).value();
    EXPECT_EQ(photo.at(240, 10), kRed);
    EXPECT_EQ(photo.at(240, 470), kBlue);
    // At 1024 points high the picture is 256 wide and covers about columns 155 to 325 of the
    // photo, so column 40 shows the mask. Mask coordinates are three quarters of the photo's: 40
    // and 240 become 30 and 180.
    EXPECT_NEAR(photo.at(40, 240).blue, mask.at(30, 180).blue, 2);
    EXPECT_EQ(photo.at(40, 240).alpha, kOpaque);
}

TEST_F(Cropping, ThePhotoHasNoRimWhereTheScreenIsNoWholeNumberOfPointsWide) {
    // The window size is set between two runs, so the form has to be opened anew.
    quit();
    options.runtime.windowSize = kNarrowScreen;
    reachHome();
    openNewForm();
    openPicture({1024, 512});
    saveCrop();

    const Image photo = Image::load(cropPath("a.png")).value();
    // A rim would show as see-through pixels or as a foreign colour in the outermost columns.
    EXPECT_TRUE(photo.isOpaque());
    EXPECT_EQ(photo.at(0, 240), kRed);
    EXPECT_EQ(photo.at(479, 240), kBlue);
}

TEST_F(Cropping, ALiftedPictureSlidesBackToCoverTheWindow) {
    struct Case {
        PixelSize picture;
        Vec2 dragged, settled;
    };
    // A square picture is 1024 points wide and the window 700, so its centre may lie at most 512 -
    // 350 = 162 from the middle. The 32 by 64 picture is 512 wide and cannot cover the window; it
    // comes to rest against the left edge, at 256 - 350 = -94.
    for (const auto& [picture, dragged, settled] : {
             Case{{64, 64}, {100, -100}, {100, -100}},
             Case{{64, 64}, {300, 50}, {162, 50}},
             Case{{64, 64}, {-300, 50}, {-162, 50}},
             Case{{64, 64}, {50, 300}, {50, 162}},
             Case{{64, 64}, {-300, -300}, {-162, -162}},
             Case{{32, 64}, {20, 0}, {-94, 0}},
         }) {
        openPicture(picture);
        drag(at({}), at(dragged), 0.2);
        EXPECT_THAT(place(), IsNear(dragged));
        wait(0.2);
        EXPECT_THAT(place(), IsNear(settled));
        tap(kCancel);
    }
}

TEST_F(Cropping, SavingInTheMiddleOfASlideStopsThePictureWhereItWasSaved) {
    openPicture({64, 64});
    drag(at({}), at({300, 0}), 0.2);
    // The slide from 300 back to 162 is still under way here, so the picture must stop between the
    // two.
    wait(0.1);
    tap(kSave);
    const Vec2 saved = place();
    wait(0.2);
    EXPECT_THAT(place(), IsNear(saved));
}

TEST_F(Cropping, TheWheelZoomsAboutThePointerAndNeverBelowTheWindow) {
    openPicture({64, 64});
    turnWheel({100, 50}, 2);
    // A notch scales by 1.1, so two give 1.21. The point under the pointer stays put, which moves
    // the centre by -0.21 times the pointer's offset: -21 and -10.5.
    EXPECT_NEAR(height(), 1024 * 1.21, 0.1);
    EXPECT_THAT(place(), IsNear(Vec2{-21, -10.5f}));

    // Each notch ends in a slide, and those must not add up.
    for (int notch = 0; notch < 20; ++notch) turnWheel({300, 300}, -1);
    wait(0.2);
    // Zooming out stops at the last notch that still covers the window, hence less than 700 * 1.1
    // = 770.
    EXPECT_THAT(height(), AllOf(Ge(700), Lt(770)));
    // Shrinking towards the upper right pulls the picture that way until its left and lower edges
    // meet the window's.
    EXPECT_THAT(place(), IsNear(Vec2{1, 1} * (height() - 700) / 2));
}

TEST_F(Cropping, APictureComesBackHoweverFarItWasZoomedIn) {
    openPicture({64, 64});
    // This turns 10,000 notches in and only 1,100 out, so the picture comes back only if zooming
    // in has a ceiling. The single notches at the end bring it within one notch of the smallest
    // size.
    for (const float notches : {100, -10, -1}) {
        for (int turn = 0; turn < 100; ++turn) turnWheel({100, 50}, notches);
    }
    wait(0.2);
    EXPECT_THAT(height(), AllOf(Ge(700), Lt(770)));
}

TEST_F(Cropping, TwoFingersPinchAndAnyOthersAreIgnored) {
    openPicture({64, 64});
    press(1, {});
    press(2, {});
    move(2, {100, 0});
    move(2, {});
    EXPECT_FLOAT_EQ(height(), 1024) << "two fingers on one point have no distance";

    // The first move only gives the fingers a distance to measure from; doubling it from 100 to
    // 200 then doubles the height.
    move(2, {100, 0});
    move(2, {200, 0});
    EXPECT_FLOAT_EQ(height(), 2048);
    const Vec2 pinched = place();
    press(3, {-200, 0});
    move(3, {-300, 100});
    EXPECT_THAT(place(), IsNear(pinched));

    // The finger that remains drags from where it is, and a cancelled one counts as lifted.
    Input::instance().touchCancelled(3);
    Input::instance().touchCancelled(1);
    move(2, {200, -800});
    EXPECT_THAT(place(), IsNear(pinched + Vec2{0, -800}));
    Input::instance().touchCancelled(2);
    wait(0.2);
    // After the drag the upper edge lies below the window's, so lifting the last finger slides it
    // up to 350 above the middle.
    EXPECT_NEAR(boxOf(path).top(), Config::centerY + 350, 0.1);
}

TEST_F(Cropping, APictureOfAnySizeIsCroppedLikeAnyOther) {
    for (const PixelSize size : {PixelSize{1, 1}, PixelSize{9000, 2}, PixelSize{2, 9000}}) {
        // The earlier photo is removed so that the measurement cannot succeed on a leftover file.
        std::filesystem::remove(cropPath("a.png"));
        openPicture(size);
        saveCrop();
        EXPECT_EQ(Image::measure(cropPath("a.png")), (PixelSize{480, 480}));
    }
}

TEST_F(Cropping, AFileThatIsNoPictureGivesAMessageAndChangesNothing) {
    // Half of a real PNG has a valid beginning, so it fails later in decoding than plain text or
    // an empty file.
    const std::string whole = readFile(writePicture("whole.png", {300, 300}, kRed, kBlue));
    for (const std::string& contents : {whole.substr(0, whole.size() / 2), std::string("plain text"), std::string()}) {
        data.write("head_image/a.png", contents);
        answerPicker("a.png");
        wait(0.1);
        EXPECT_THAT(texts(), ElementsAre("The picture could not be loaded."));
        // The message has to be closed first, as it would otherwise take the tap meant for the
        // save button.
        tap(Vec2{1, 1});
        saveCrop();
        EXPECT_TRUE(shows(kNoPhoto));
        EXPECT_THAT(crops(), IsEmpty());
    }
}

TEST_F(Cropping, ALoadThatCompletesAfterThePageHasLeftDoesNothing) {
    writePicture("head_image/a.png", {64, 64}, kRed, kBlue);
    for (const char* button : {kSave, kCancel}) {
        answerPicker("a.png");
        // There is no wait before this tap, so the page leaves while the picture is still loading.
        tap(button);
        wait(1);
        EXPECT_TRUE(shows(kNoPhoto));
    }
    EXPECT_EQ(log.count("loading image"), 0);
    EXPECT_THAT(crops(), IsEmpty());
}

TEST_F(Cropping, NeverWritesOutsideItsFolder) {
    const std::string before = readFile(writePicture("precious.png", {64, 64}, kRed, kBlue));
    writePicture("head_image/a.png", {64, 64}, kBlue, kBlue);
    // The target lies outside the folder in both rounds, and in the first the source does too. The
    // second picture is all blue, so writing it over the two-coloured file would change the bytes.
    for (const char* picture : {"../precious.png", "a.png"}) {
        pushScene([picture] {
            const auto page = vantor::CropImage::create();
            page->setImage(picture);
            page->saveAs("../precious.png");
            return vantor::CropImage::createScene(page);
        });
        wait(0.1);
        saveCrop();
        EXPECT_EQ(readFile(data / "precious.png"), before) << picture;
    }
}

}  // namespace
}  // namespace testing_support
