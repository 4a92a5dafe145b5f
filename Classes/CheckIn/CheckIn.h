#pragma once

#include <vector>

#include "CheckIn/CheckInRowAttribute.h"
#include "Common/Held.h"
#include "SetupProfile/SetupProfile.h"

namespace vantor {

/// Gathers the next game's drones and players: a row for each drone that reports in, until the station starts the game.
class CheckIn final : public Layer, public VTRecorderDelegate, public SetupProfileDelegate {
public:
    /// The mode is `Station::kRaceMode` or `Station::kBattleMode`. The last game's contestants get their rows back.
    explicit CheckIn(int mode);
    static Ref<CheckIn> create(int mode) { return make<CheckIn>(mode); }
    static Ref<Scene> createScene(int mode) { return Scene::create(create(mode)); }

    void getCMD(int code) override;
    void onFinishPickPlayer(const Ref<PlayerModel>& player, int row) override;

private:
    void initUI();
    void addListener();
    void addPopup();
    void insertPlayerForReplay();

    void createNewDrone(int droneId);
    void pushSetupPlayer(int row);
    void removePlayerOfRow(int row) { rowAt(row).vacate(); }
    CheckInRowAttribute& rowAt(int row) { return rows.at(static_cast<std::size_t>(row)); }
    int rowCount() const { return static_cast<int>(rows.size()); }

    void startGame(int startCode);
    void back();
    void freeMemory();

    void onEnter() override { Config::playOtherPageBG(); }
    void onTouchEnded(const Touch& touch) override;
    void onKeyReleased(KeyCode key) override;

    Ref<Button> backButton;
    int mode;
    /// In the order the drones reported in.
    std::vector<CheckInRowAttribute> rows;
    Held<SetupProfile> picker;
};

}  // namespace vantor
