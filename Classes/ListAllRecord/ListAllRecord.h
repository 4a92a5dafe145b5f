/*
 * Declares the page that shows a player's stored games and answers its own tables' questions about
 * rows. The records are loaded once, at construction, and both tables then read them by index.
 */
#pragma once

#include <vector>

#include "Database/RecordModels.h"
#include "Scene/Layer.h"
#include "Widgets/Button.h"
#include "Widgets/TableView.h"

namespace vantor {

/// One player's stored games in two tables, races on the left and battles on the right, each newest first.
class ListAllRecord final : public Layer, public TableViewDataSource, public TableViewDelegate {
public:
    explicit ListAllRecord(int playerId);
    static Ref<Scene> createScene(int playerId) { return Scene::create(make<ListAllRecord>(playerId)); }

private:
    // Has to run before initData and addListener, which use the tables and the back button made
    // here.
    void initUI();
    Ref<TableView> addTable(float left);
    void addMoreArrow();
    void initData(int playerId);
    void addListener();
    void onKeyReleased(KeyCode key) override;
    static void leave();

    std::size_t numberOfRows(const TableView& table) override;
    Size rowSize(const TableView& table, std::size_t index) override;
    Ref<Node> rowAt(const TableView& table, std::size_t index, Ref<Node> reused) override;
    void rowTouched(const TableView& table, std::size_t index) override;
    Ref<Node> cellForRace(const Ref<Node>& reused, std::size_t index) const;
    Ref<Node> cellForBattle(const Ref<Node>& reused, std::size_t index) const;

    float tableWidth;
    Ref<Button> backButton;
    Ref<TableView> raceTable;
    Ref<TableView> battleTable;
    // Entry i belongs to row i of the race table; touching the row hands it on.
    std::vector<Ref<RecordModel>> raceRecords;
    std::vector<Ref<BattleRecordModel>> battleRecords;
};

}  // namespace vantor
