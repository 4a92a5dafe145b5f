#include "NewProfile/NewProfile.h"

#include "Common/Scenery.h"
#include "Core/Log.h"
#include "Database/Database.h"
#include "Scene/Director.h"

namespace vantor {
namespace {

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

}  // namespace

std::string NewProfile::Field::text() const {
    return label->text() == placeholder ? "" : label->text();
}

void NewProfile::Field::show(std::string_view text) const {
    setTextToFit(*label, text, frame->contentSize().width - S(220));
}

void NewProfile::Field::clear() const {
    show(placeholder);
    label->setColor(placeholderColor);
}

NewProfile::NewProfile() {
    initUI();
    addListener();
    setTouchEnabled(true);
    createHeadImageFolder();
    setKeyboardEnabled(true);
}

void NewProfile::initUI() {
    addSlateBackdrop(*this);
    cancelButton = topRow.addButton("profile/btn_top_cancel.png");
    okButton = topRow.addButton("profile/btn_top_ok.png");

    photoSprite =
        addChildAt(makeSprite("profile/img_new_profile.png"), {Config::centerX, screenTop() - S(450)}, Anchor::kTop);
    const Rect photo = photoSprite->boundingBox();
    photoButton = addChildAt(makeButton("profile/btn_new_profile_edit.png"),
                             {photo.right() + S(110), photo.bottom() - S(20)}, Anchor::kBottomRight);

    initNameBox();
    initSloganBox();
}

void NewProfile::initNameBox() {
    initField(name, "profile/text_frame_new_profile_name.png", S(457), S(45), S(120));
}

void NewProfile::initSloganBox() {
    initField(slogan, "profile/text_frame_new_profile_slogan.png", S(200), S(50), S(100));
}

void NewProfile::initField(Field& field, std::string_view picture, float bottom, float textRise, float fontSize) {
    field.frame = addChildAt(makeSprite(picture), {Config::centerX, bottom}, Anchor::kBottom);

    // Held by its middle, so that a long text shrinks in place.
    field.label = Label::createWithSystemFont(field.placeholder, fontSize);
    addChildAt(field.label, {Config::centerX, bottom + textRise + field.label->contentSize().height / 2});
    field.clear();

    field.inputBox.hold(InputBox::create(), this)->setMaxLength(field.maxLength);
}

void NewProfile::addListener() {
    onClickWithSound(*okButton, [this] { okClick(); });
    cancelButton->onClick([this] { cancelClick(); });
    photoButton->onClick([this] { showActionSelect(); });
}

void NewProfile::setTitle(std::string_view title) {
    addPageTitle(*this, title);
}

void NewProfile::setPlayer(const Ref<PlayerModel>& stored) {
    player = stored;
    loadHeadImage(player->head_image);
    name.show(player->name);
    slogan.show(player->slogan);
}

void NewProfile::initDeleteButton() {
    topRow.addButton("profile/btn_new_profile_remove.png")->onClick([this] { deleteClick(); });
}

/// The photo or the frame that lies under a touch, if any.
const Node* NewProfile::partAt(const Touch& touch) const {
    for (const Node* part : {photoSprite.get(), name.frame.get(), slogan.frame.get()}) {
        if (part->boundingBox().contains(fromScene(touch.location))) return part;
    }
    return nullptr;
}

bool NewProfile::onTouchBegan(const Touch& touch) {
    touchedPart = partAt(touch);
    return touchedPart != nullptr;
}

void NewProfile::onTouchEnded(const Touch& touch) {
    const Node* part = std::exchange(touchedPart, nullptr);
    if (part != partAt(touch)) return;

    if (part == photoSprite.get()) {
        showActionSelect();
    } else if (part == name.frame.get()) {
        if (!name.text().empty()) logLine("mInputBox name {}", name.text());
        openInputBox(name);
    } else if (part == slogan.frame.get()) {
        openInputBox(slogan);
    }
}

void NewProfile::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) cancelClick();
}

void NewProfile::openInputBox(const Field& field) {
    const Ref<InputBox> box = field.inputBox.get();
    box->setText(field.text(), field.tag);
    addChild(box, 1);
}

void NewProfile::onFinishInputText(int tag, const std::string& text) {
    const Field& field = tag == name.tag ? name : slogan;
    if (isBlank(text)) return field.clear();
    field.show(text);
    field.label->setColor(kBlack);
}

void NewProfile::okClick() {
    if (name.text().empty()) {
        addChild(AlertBox::create("Please input your name."));
        return;
    }
    const Ref<PlayerModel> stored = player ? storeChanges() : storeNewProfile();
    if (!stored) {
        addChild(AlertBox::create("The profile could not be saved."));
        return;
    }
    if (delegate != nullptr) delegate->onFinishCreateNewProfile(stored);
    freeMemory();
    Director::instance().popScene();
}

/// Null unless both the profile and its first achievement were stored.
Ref<PlayerModel> NewProfile::storeNewProfile() const {
    const auto created = PlayerModel::create(name.text(), Config::getCurrentDate(), croppedImage, slogan.text());
    created->setId(PlayerModel::kUnstored);

    Database& database = Database::getIntance();
    const bool isStored = database.transaction([&] {
        database.insertPlayer(*created);
        created->setId(database.selectLastInsertRowId());
        database.insertAchievement(
            {Config::achievement1NewProfile->id, created->getId(), 1, Config::getCurrentDateType2()});
    });
    return isStored ? created : nullptr;
}

/// Null unless the changes were stored. The pages beneath show the same player, who must not change before that.
Ref<PlayerModel> NewProfile::storeChanges() const {
    const std::string photo = croppedImage.empty() ? player->head_image : croppedImage;
    const auto changed = PlayerModel::create(name.text(), player->create_at, photo, slogan.text());
    changed->setId(player->getId());
    if (!Database::getIntance().insertPlayer(*changed)) return nullptr;

    player->name = changed->name;
    player->slogan = changed->slogan;
    player->head_image = changed->head_image;
    return player;
}

void NewProfile::cancelClick() {
    freeMemory();
    Director::instance().popScene();
}

void NewProfile::deleteClick() {
    addChild(deleteAlert.hold(AlertBox::createWithCancelButton("Are you sure to delete the user profile?"), this));
}

void NewProfile::onButtonClick(int button) {
    deleteAlert->removeFromParent();
    deleteAlert.detach();
    if (button != AlertBox::kOk) return;

    if (!Database::getIntance().deletePlayerById(player->getId())) {
        addChild(AlertBox::create("The profile could not be deleted."));
        return;
    }
    freeMemory();
    Director::instance().popScene();
    Director::instance().popScene();
}

/// The form's opener keeps it after it has left, and nothing may reach it then.
void NewProfile::freeMemory() {
    name.inputBox.detach();
    slogan.inputBox.detach();
    selectPhoto.detach();
    cropImage.detach();
    deleteAlert.detach();
    player = nullptr;
    delegate = nullptr;
    ImagePicker::delegate = nullptr;
}

}  // namespace vantor
