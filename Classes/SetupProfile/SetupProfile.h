#pragma once

#include <vector>

#include "Common/Held.h"
#include "NewProfile/NewProfile.h"
#include "ViewProfile/ViewProfile.h"
#include "Widgets/TableView.h"

namespace vantor {

class SetupProfileDelegate {
public:
    /// `row` is the list's `pickRow`. The list closes afterwards.
    virtual void onFinishPickPlayer(const Ref<PlayerModel>& player, int row) = 0;

protected:
    ~SetupProfileDelegate() = default;
};

/// The list of stored players. A tapped row opens that player's page or, in pick mode, is handed to the delegate.
class SetupProfile final : public Layer,
                           public TableViewDataSource,
                           public TableViewDelegate,
                           public NewProfileDelegate,
                           public ViewProfileDelegate {
public:
    SetupProfile();
    static Ref<SetupProfile> create() { return make<SetupProfile>(); }
    static Ref<Scene> createScene(const Ref<SetupProfile>& list = create()) { return Scene::create(list); }

    void refreshTable() { tableView->reloadData(); }

    // For picking, the opener sets these three and refreshes the table.
    SetupProfileDelegate* delegate = nullptr;
    int pickRow = 0;
    bool pickMode = false;

private:
    void initUI();
    void addListener();
    void onEnter() override;
    void onKeyReleased(KeyCode key) override;

    std::size_t numberOfRows(const TableView& /*table*/) override { return players.size(); }
    Size rowSize(const TableView& /*table*/, std::size_t /*index*/) override { return {tableWidth, S(300)}; }
    Ref<Node> rowAt(const TableView& table, std::size_t index, Ref<Node> reused) override;
    void rowTouched(const TableView& table, std::size_t index) override;

    /// Whether the first player comes before the second from A to Z.
    static bool compareCCString(const Ref<PlayerModel>& first, const Ref<PlayerModel>& second);
    void sortPlayers();
    void addPlayer();
    void onTouchedPlayer(const Ref<PlayerModel>& player) { pushViewProfile(player); }
    void pushViewProfile(const Ref<PlayerModel>& player);
    void onFinishCreateNewProfile(const Ref<PlayerModel>& player) override;
    void onFinishEditPlayer(const Ref<PlayerModel>& player) override;
    void leave();
    void freeMemory();

    std::vector<Ref<PlayerModel>> players;  ///< in the order shown
    float tableWidth;
    Ref<TableView> tableView;
    Ref<Button> backButton;
    Ref<Button> sortButton;
    Ref<Button> newProfileButton;
    Held<NewProfile> newProfile;
    Held<ViewProfile> viewProfile;
};

}  // namespace vantor
