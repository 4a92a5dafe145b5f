#pragma once

#include <string>
#include <string_view>

#include "AlertBox/AlertBox.h"
#include "Common/Held.h"
#include "CropImage/CropImageScene.h"
#include "ImagePicker/ImagePicker.h"
#include "InputBox/InputBox.h"
#include "SelectPhoto/SelectPhoto.h"

namespace vantor {

class NewProfileDelegate {
public:
    /// The profile, new or edited, has been stored.
    virtual void onFinishCreateNewProfile(const Ref<PlayerModel>& player) = 0;

protected:
    ~NewProfileDelegate() = default;
};

/// The form with a player's photo, name and slogan. It creates a profile, or edits or deletes the one it is given.
class NewProfile final : public Layer,
                         public SelectPhotoDelegate,
                         public ImagePickerDelegate,
                         public CropImageDelegate,
                         public InputBoxDelegate,
                         public AlertBoxDelegate {
public:
    NewProfile();
    static Ref<NewProfile> create() { return make<NewProfile>(); }
    static Ref<Scene> createScene(const Ref<NewProfile>& form) { return Scene::create(form); }

    void setTitle(std::string_view title);
    /// Fills the form with a stored profile, which OK then changes in place.
    void setPlayer(const Ref<PlayerModel>& stored);
    /// Deleting also closes the page beneath the form, which is the player's own.
    void initDeleteButton();

    NewProfileDelegate* delegate = nullptr;

private:
    /// A line of text on a frame, which shows a placeholder until something has been entered.
    struct Field {
        int tag;
        std::size_t maxLength;
        std::string_view placeholder;
        Color placeholderColor;

        Ref<Sprite> frame{};
        Ref<Label> label{};
        Held<InputBox> inputBox{};

        /// Empty while the placeholder shows.
        std::string text() const;
        void show(std::string_view text) const;
        void clear() const;
    };

    void initUI();
    void initNameBox();
    void initSloganBox();
    void initField(Field& field, std::string_view picture, float bottom, float textRise, float fontSize);
    void addListener();

    const Node* partAt(const Touch& touch) const;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onKeyReleased(KeyCode key) override;

    void openInputBox(const Field& field);
    void onFinishInputText(int tag, const std::string& text) override;
    void onCancelInputText() override {}

    void okClick();
    Ref<PlayerModel> storeNewProfile() const;
    Ref<PlayerModel> storeChanges() const;
    void cancelClick();
    void deleteClick();
    void onButtonClick(int button) override;
    void freeMemory();

    // The photo: NewProfilePhoto.cpp
    static void createHeadImageFolder();
    void showActionSelect();
    void onFinishSelect(int source) override;
    void onCancelSelect() override {}
    void didFinishPickingImage(const std::string& fileName) override;
    std::string cropNameFor(const std::string& fileName) const;
    void onFinishCrop() override;
    void onCancelCrop() override {}
    void onFailCrop() override;
    void removeUnsavedCrop() const;
    void removeUnusedPicture() const;
    void loadHeadImage(const std::string& fileName);

    Ref<PlayerModel> player;   ///< the profile being edited; null while one is created
    std::string pickedFile;    ///< the picture in `Config::headImage` that the last crop page was given
    std::string pickedImage;   ///< the name that the last crop page was told to save under
    std::string croppedImage;  ///< the last crop saved from this form: the photo that OK stores

    TopRow topRow{*this};
    Ref<Button> cancelButton;
    Ref<Button> okButton;
    Ref<Sprite> photoSprite;
    Ref<Button> photoButton;
    Field name{.tag = 1, .maxLength = 11, .placeholder = "Your Name...", .placeholderColor = {73, 105, 117}};
    Field slogan{.tag = 2, .maxLength = 30, .placeholder = "Your Slogan...", .placeholderColor = {67, 101, 112}};
    const Node* touchedPart = nullptr;

    Held<SelectPhoto> selectPhoto;
    Held<CropImage> cropImage;
    Held<AlertBox> deleteAlert;
};

}  // namespace vantor
