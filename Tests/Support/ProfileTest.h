#pragma once

#include <string>

#include "Render/Image.h"
#include "Support/DatabaseFile.h"
#include "Support/GameTest.h"

namespace testing_support {

/// The game at its home menu, with the steps that the profile pages are used in.
class ProfileTest : public GameTest {
protected:
    static constexpr Color kRed{255, 0, 0};
    static constexpr Color kBlue{0, 0, 255};

    static constexpr auto kOk = "profile/btn_top_ok.png";
    static constexpr auto kCancel = "profile/btn_top_cancel.png";
    static constexpr auto kSave = "profile/btn_top_save.png";
    static constexpr auto kBack = "profile/btn_top_back.png";
    static constexpr auto kNameFrame = "profile/text_frame_new_profile_name.png";
    static constexpr auto kSloganFrame = "profile/text_frame_new_profile_slogan.png";
    static constexpr auto kPhotoButton = "profile/btn_new_profile_edit.png";
    static constexpr auto kAlbum = "profile/profile_btn_select_album.png";

    void SetUp() override { reachHome(); }

    /// Runs SQL on the game's file, and answers each row with its columns joined by '|'.
    Names sql(const std::string& statements) { return DatabaseFile(data.path()).run(statements); }
    void storePlayers(const Names& names);

    // Each starts from the home menu.
    void openList();
    void openNewForm();
    void openPlayer(const std::string& name);
    void openEditForm(const std::string& name);

    /// Replaces the text on one of the form's frames.
    void enter(const std::string& frame, const std::string& text);

    /// Writes a picture whose left and right halves have these colours, and answers its path.
    std::string writePicture(const std::string& name, PixelSize size, Color left, Color right);
    /// Asks for the album from the form, and answers in the host's place.
    void answerPicker(const std::string& fileName);
    /// The same with a picture of one colour, which the crop page then shows.
    void pickPhoto(const std::string& fileName, Color color = kRed);
    void saveCrop();

    std::string cropPath(const std::string& fileName) const { return data / ("head_image_crop/" + fileName); }
    /// The names of the files in the folder of cropped photos, sorted.
    Names crops() const;
    /// Draws a frame, and answers the colour in the middle of a picture.
    Color colorOf(const std::string& picture);
};

}  // namespace testing_support
