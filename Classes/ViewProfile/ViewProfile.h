#pragma once

#include <vector>

#include "Common/Held.h"
#include "Database/RecordModels.h"
#include "NewProfile/NewProfile.h"
#include "ViewProfile/AchievementRow.h"
#include "Widgets/TableView.h"

namespace vantor {

class ViewProfileDelegate {
public:
    /// The player has been edited and stored.
    virtual void onFinishEditPlayer(const Ref<PlayerModel>& player) = 0;

protected:
    ~ViewProfileDelegate() = default;
};

/// A player's own page: photo, name and slogan over the grid of all achievements.
class ViewProfile final : public Layer, public TableViewDataSource, public NewProfileDelegate {
public:
    explicit ViewProfile(const Ref<PlayerModel>& player);
    static Ref<ViewProfile> create(const Ref<PlayerModel>& player) { return make<ViewProfile>(player); }
    static Ref<Scene> createScene(const Ref<ViewProfile>& page) { return Scene::create(page); }

    ViewProfileDelegate* delegate = nullptr;

private:
    void initUI();
    void initButtons();
    void initPhoto();
    void initFrame();
    void addListener();
    void setData();
    void onKeyReleased(KeyCode key) override;
    void pushEditProfile();
    void onFinishCreateNewProfile(const Ref<PlayerModel>& edited) override;
    void leave();
    void freeMemory() { editProfile.detach(); }

    // The achievements: ViewProfileGrid.cpp
    void initTableview();
    std::size_t numberOfRows(const TableView& table) override;
    Size rowSize(const TableView& table, std::size_t index) override;
    Ref<Node> rowAt(const TableView& table, std::size_t index, Ref<Node> reused) override;
    void fillSlot(AchievementSlot& slot, std::size_t index);
    void addListenerForAchievement(Button& icon, const Ref<AchievementPlayerModel>& progress);
    Ref<AchievementPlayerModel> getAchievementPlayerModelByAchievementId(int id) const;

    Ref<PlayerModel> player;
    std::vector<Ref<AchievementPlayerModel>> achievementPlayers;
    Held<NewProfile> editProfile;

    Ref<Button> backButton;
    Ref<Button> recordButton;
    Ref<Button> editButton;
    Ref<Sprite> photoSprite;
    Ref<Label> nameLabel;
    Ref<Label> sloganLabel;
    float sloganWidth = 0;  ///< the room up to the end of the frame

    Ref<TableView> tableView;
    float tableWidth = 0;
    float rowHeight = 0;
    float touchStartOffset = 0;
    bool isScrolling = false;  ///< the present touch on an icon has moved the grid
};

}  // namespace vantor
