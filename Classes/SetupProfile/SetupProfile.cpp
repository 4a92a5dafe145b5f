/*
 * Keeps a list of players in memory and shows it through a table that asks this page for its rows.
 * Changes to the list, by sorting, adding, editing or a deletion found on entering, are followed
 * by a reload, without which the table would show old rows. The forms it opens report back through
 * the delegate methods. Leaving clears the page's links before the scene is popped.
 */
#include "SetupProfile/SetupProfile.h"

#include <algorithm>
#include <cctype>

#include "Common/Scenery.h"
#include "Database/Database.h"
#include "Scene/Director.h"
#include "SetupProfile/PlayerRow.h"

namespace vantor {

// Players and width come before `initUI`, which builds a table that depends on both.
SetupProfile::SetupProfile()
    : players(Database::getIntance().selectAllPlayer()), tableWidth(screenRight() - S(273) - S(61)) {
    initUI();
    addListener();
    setKeyboardEnabled(true);
}

void SetupProfile::initUI() {
    addSlateBackdrop(*this);
    tableView = addChildAt(TableView::create({tableWidth, S(1510)}, *this), {screenLeft() + S(273), S(132)});
    tableView->setDelegate(this);

    TopRow topRow(*this);
    backButton = topRow.addBackButton();
    sortButton = topRow.addButton("profile/btn_top_az.png");
    newProfileButton = topRow.addButton("profile/btn_top_new_profile.png");
    addPageTitle(*this, "Profile");
}

void SetupProfile::addListener() {
    backButton->onClick([this] { leave(); });
    onClickWithSound(*sortButton, [this] { sortPlayers(); });
    onClickWithSound(*newProfileButton, [this] { addPlayer(); });
}

void SetupProfile::onEnter() {
    // The form does not report a deletion, so the list finds out for itself.
    auto stored = Database::getIntance().selectAllPlayer();
    // Only a shrunken store replaces the list, so an A to Z order otherwise survives a visit to
    // another page.
    if (stored.size() < players.size()) {
        players = std::move(stored);
        refreshTable();
    }
    Config::playOtherPageBG();
}

void SetupProfile::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) leave();
}

Ref<Node> SetupProfile::rowAt(const TableView& /*table*/, std::size_t index, Ref<Node> reused) {
    const Ref<PlayerRow> row = reusedOrNew<PlayerRow>(reused, tableWidth);
    const Ref<PlayerModel>& player = players[index];
    row->show(*player, index);
    // Pick mode only hides this button; whether a tapped row picks or opens depends on `delegate`.
    row->moreButton->setVisible(!pickMode);
    // Set at each showing, since a reused row may have another player. It captures the player and
    // not the index, which sorting or adding would shift.
    onClickWithSound(*row->moreButton, [this, player] { onTouchedPlayer(player); });
    return row;
}

void SetupProfile::rowTouched(const TableView& /*table*/, std::size_t index) {
    if (delegate == nullptr) return onTouchedPlayer(players[index]);
    delegate->onFinishPickPlayer(players[index], pickRow);
    Director::instance().popScene();
}

bool SetupProfile::compareCCString(const Ref<PlayerModel>& first, const Ref<PlayerModel>& second) {
    // Bytes are taken as unsigned because `tolower` is undefined for negative values other than
    // EOF. Folding puts "anna" before "Zoe", although 'Z' (90) is less than 'a' (97).
    const auto folded = [](unsigned char byte) { return std::tolower(byte); };
    return std::ranges::lexicographical_compare(first->name, second->name, {}, folded, folded);
}

void SetupProfile::sortPlayers() {
    // Stable, so names that differ only in case keep their present order.
    std::ranges::stable_sort(players, compareCCString);
    refreshTable();
}

void SetupProfile::addPlayer() {
    const Ref<NewProfile> form = newProfile.hold(NewProfile::create(), this);
    form->setTitle("New Profile");
    Director::instance().pushScene(NewProfile::createScene(form));
}

void SetupProfile::pushViewProfile(const Ref<PlayerModel>& player) {
    Director::instance().pushScene(ViewProfile::createScene(viewProfile.hold(ViewProfile::create(player), this)));
}

void SetupProfile::onFinishCreateNewProfile(const Ref<PlayerModel>& player) {
    players.insert(players.begin(), player);
    refreshTable();
    // However far the list had been scrolled, the new profile is to be seen.
    tableView->scrollToTop(0);
}

void SetupProfile::onFinishEditPlayer(const Ref<PlayerModel>& player) {
    // Matched by id, as the edited player may be another object than the listed one. Its place in
    // the list stays.
    const auto hasSameId = [&](const Ref<PlayerModel>& listed) { return listed->getId() == player->getId(); };
    std::ranges::replace_if(players, hasSameId, player);
    refreshTable();
}

void SetupProfile::leave() {
    Config::playButtonSound();
    // Must precede the pop, which may release this page.
    freeMemory();
    Director::instance().popScene();
}

void SetupProfile::freeMemory() {
    delegate = nullptr;
    newProfile.detach();
    viewProfile.detach();
    players.clear();
}

}  // namespace vantor
