/*
 * Builds a player's page and keeps it in step with edits. The constructor creates the widgets
 * first, then connects the buttons and fills in the player's data, since both steps need the
 * widgets to exist. Editing opens a form that reports back to this page; the player it returns is
 * shown here and then passed on to the page's own delegate. The back button and the back key share
 * one way out.
 */
#include "ViewProfile/ViewProfile.h"

#include "Common/PhotoWindow.h"
#include "Common/Scenery.h"
#include "Database/Database.h"
#include "ListAllRecord/ListAllRecord.h"
#include "Scene/Director.h"

namespace vantor {
namespace {

constexpr float kDefaultPhotoScale = 955.0f / 960;
constexpr int kNameBudget = 10;

}  // namespace

// The achievements are read once, before initTableview() makes the grid whose rows look them up.
ViewProfile::ViewProfile(const Ref<PlayerModel>& player)
    : player(player), achievementPlayers(Database::getIntance().selectAchievementByPlayerId(player->getId())) {
    initUI();
    initTableview();
    addListener();
    setData();
    setKeyboardEnabled(true);
}

void ViewProfile::initUI() {
    addSlateBackdrop(*this);
    initButtons();
    initPhoto();
    initFrame();
}

void ViewProfile::initButtons() {
    // Hangs a button S(30) below the bottom edge of `above`, so each button must be placed before
    // the one under it.
    const auto addBelow = [this](const Node& above, std::string_view picture) {
        return addChildAt(makeButton(picture), {screenRight(), above.boundingBox().bottom() - S(30)},
                          Anchor::kTopRight);
    };
    backButton = TopRow(*this).addBackButton();
    recordButton = addBelow(*backButton, "profile/btn_top_record.png");
    editButton = addBelow(*recordButton, "profile/btn_top_edit_profile.png");
}

void ViewProfile::initPhoto() {
    const PhotoWindow window("profile/profile_detail_photo_mask.png", S({955, 540.2f}) / 2);
    addChildAt(window.clip, {screenLeft() + S(120), screenTop() - S(121)}, Anchor::kTopLeft);
    photoSprite = window.photo;
}

void ViewProfile::initFrame() {
    const auto leftPiece = makeSprite("profile/profile_detail_frame_l.png");
    const Rect left =
        addChildAt(leftPiece, {screenLeft() + S(90), screenTop() - S(80)}, Anchor::kTopLeft)->boundingBox();

    const auto rightPiece = makeSprite("profile/profile_detail_frame_r.png");
    // The tiles have to leave room for the right piece and the margins beside it. The right piece
    // and the slogan's width then go by the end that addTiles returns, not by this limit.
    const float until = screenRight() - S(440) - rightPiece->contentSize().width - S(30);
    const float tilesEnd = addTiles(*this, "profile/profile_detail_frame_m.png", {left.right(), left.bottom()}, until);
    addChildAt(rightPiece, {tilesEnd, left.bottom()}, Anchor::kBottomLeft);

    nameLabel = addChildAt(Label::createWithSystemFont("", S(160)), left.origin + S({945, 295}), Anchor::kBottomLeft);
    sloganLabel = addChildAt(Label::createWithSystemFont("", S(90)), left.origin + S({1080, 140}), Anchor::kBottomLeft);
    sloganLabel->setColor({150, 150, 150});
    // The label is anchored at its left edge, so this is the room to its right. It must be known
    // before setData() fits the slogan to it.
    sloganWidth = tilesEnd - sloganLabel->position().x;
}

void ViewProfile::addListener() {
    backButton->onClick([this] { leave(); });
    onClickWithSound(*recordButton,
                     [this] { Director::instance().pushScene(ListAllRecord::createScene(player->getId())); });
    onClickWithSound(*editButton, [this] { pushEditProfile(); });
}

void ViewProfile::setData() {
    showPhoto(*photoSprite, player->head_image, Config::headImageProfileDetail, 1, kDefaultPhotoScale);
    nameLabel->setText(Config::getStringByMaxLengthWithDimDimDim(player->name, kNameBudget));
    setTextToFit(*sloganLabel, player->slogan, sloganWidth);
}

void ViewProfile::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) leave();
}

void ViewProfile::pushEditProfile() {
    const Ref<NewProfile> form = editProfile.hold(NewProfile::create(), this);
    form->initDeleteButton();
    form->setTitle("Edit Profile");
    form->setPlayer(player);
    Director::instance().pushScene(NewProfile::createScene(form));
}

void ViewProfile::onFinishCreateNewProfile(const Ref<PlayerModel>& edited) {
    // From here on, the record list and a further edit use the edited player too, as both read
    // this field when their button is clicked.
    player = edited;
    setData();
    if (delegate != nullptr) delegate->onFinishEditPlayer(player);
}

void ViewProfile::leave() {
    // The form was given a pointer to this page, so it is detached before the page is popped.
    freeMemory();
    Config::playButtonSound();
    Director::instance().popScene();
}

}  // namespace vantor
