/*
 * Walks the profile pages by tapping pictures by name, and puts players and photos in place
 * without the pages' help. The open methods build on one another and begin at the home menu, where
 * SetUp() leaves the game. A photo goes from pickPhoto() through the crop page to saveCrop(),
 * after which crops() and colorOf() show what became of it.
 */
#include "Support/ProfileTest.h"

#include <algorithm>
#include <filesystem>

#include "Config/Config.h"
#include "Database/Database.h"
#include "Natives.h"

namespace testing_support {

void ProfileTest::storePlayers(const Names& names) {
    for (const std::string& name : names) {
        const auto player = vantor::PlayerModel::create(name, "05/03/17 09:41PM", "", "");
        player->setId(vantor::PlayerModel::kUnstored);
        // Uses the game's own database object, which needs a launched game; SetUp() has seen to
        // that through reachHome().
        vantor::Database::getIntance().insertPlayer(*player);
    }
}

void ProfileTest::openList() {
    tap("main_menu/btn_menu_profile.png");
}

void ProfileTest::openNewForm() {
    openList();
    tap("profile/btn_top_new_profile.png");
}

void ProfileTest::openPlayer(const std::string& name) {
    openList();
    tap(name);
}

void ProfileTest::openEditForm(const std::string& name) {
    openPlayer(name);
    tap("profile/btn_top_edit_profile.png");
}

void ProfileTest::enter(const std::string& frame, const std::string& text) {
    constexpr int kLongestText = 30;
    tap(frame);
    // Backspace is pressed 30 times whatever the frame holds, so an old text of up to 30
    // characters is gone before the new one is typed.
    for (int count = 0; count < kLongestText; ++count) Input::instance().pressEditKey(EditKey::Backspace);
    Input::instance().typeText(text);
    tap(kOk);
}

std::string ProfileTest::writePicture(const std::string& name, PixelSize size, Color left, Color right) {
    Image picture(size);
    int index = 0;
    // The index runs on through the rows, and its remainder is the column. At width 5 the half is
    // 2, so columns 0 and 1 are left and 2 to 4 are right.
    for (Color& pixel : picture.pixels()) pixel = index++ % size.width < size.width / 2 ? left : right;
    picture.savePng(data / name);
    return data / name;
}

void ProfileTest::answerPicker(const std::string& fileName) {
    tap(kPhotoButton);
    tap(kAlbum);
    deliver([&] { ImagePickerDelegateAndroid_didFinishPickingImage(fileName.c_str()); });
}

void ProfileTest::pickPhoto(const std::string& fileName, Color color) {
    // The file must exist before the picker's answer names it. The answer carries the bare name,
    // without the folder.
    writePicture("head_image/" + fileName, {64, 64}, color, color);
    answerPicker(fileName);
    wait(0.1);
}

void ProfileTest::saveCrop() {
    tap(kSave);
    wait(0.5);
}

HeadlessGame::Names ProfileTest::crops() const {
    Names names;
    for (const auto& file : std::filesystem::directory_iterator(cropPath(""))) names.push_back(file.path().filename());
    // A directory iterator gives no fixed order, so tests could not compare the names without
    // this.
    std::ranges::sort(names);
    return names;
}

Color ProfileTest::colorOf(const std::string& picture) {
    const Image frame = Director::instance().captureFrame();
    // Turns the box's units into pixels by the ratio of the heights. With a frame 720 high and a
    // visible height of 1440, a centre at y 1000 becomes 500, and the flip below reads row 720 -
    // 500 = 220.
    const Vec2 pixel = boxOf(picture).center() * (frame.size().asPoints().height / vantor::Config::visibleSize.height);
    return frame.at(static_cast<int>(pixel.x), frame.size().height - static_cast<int>(pixel.y));
}

}  // namespace testing_support
