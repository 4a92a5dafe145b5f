/*
 * Lists a player's stored races and battles and opens the one that is touched. The constructor
 * builds both tables, then loads the records and reloads the tables, and connects the back button
 * after that. This object is data source and delegate for both tables, so callbacks that differ by
 * table compare its address with raceTable and treat the other as the battle table. A row's index
 * is the index into the matching vector.
 */
#include "ListAllRecord/ListAllRecord.h"

#include <fmt/core.h>

#include "BattleRecord/BattleRecord.h"
#include "Common/Scenery.h"
#include "Database/Database.h"
#include "RaceRecord/RaceRecord.h"
#include "Scene/Director.h"

namespace vantor {
namespace {

/// A game's number and date on a frame.
class RecordRow : public Node {
public:
    RecordRow(std::string_view frame, float width) {
        const Vec2 middle{width / 2, S(105)};
        // The text may fill the frame but for 180 design units, 90 on each side as both share one
        // middle.
        textWidth = addChildAt(makeSprite(frame), middle)->contentSize().width - S(180);
        label = addChildAt(Label::createWithTTF("", Config::font4WithItalic, S(80)), middle);
    }

    // Works for both record types, as long as they have these two fields. It changes only the
    // text, so a reused row keeps its frame.
    void show(std::string_view kind, const auto& game) const {
        setTextToFit(*label, fmt::format("{} {} - {}", kind, game.game_round, game.play_date_time), textWidth);
    }

private:
    Ref<Label> label;
    float textWidth;
};

}  // namespace

// Three gaps of 50 design units take up the 150: left, middle and right. The width is set here
// because initUI needs it.
ListAllRecord::ListAllRecord(int playerId) : tableWidth((Config::visibleSize.width - S(150)) / 2) {
    initUI();
    initData(playerId);
    addListener();
    setKeyboardEnabled(true);
}

void ListAllRecord::initUI() {
    addCommonBackdrop(*this);
    addChildAt(makeSprite("record_list/record_title.png"), {Config::centerX, screenTop()}, Anchor::kTop);
    addChildAt(Config::generateCustomFontNoFrame("Record"), {Config::centerX - S(330), screenTop() - S(240)});
    addChildAt(ColorLayer::create(kBlack.faded(127), {Config::visibleSize.width, S(1528)}), {screenLeft(), S(44)});

    // Pushes the two pictures past the screen's edges, so that part of each is cut off.
    const float overhang = Config::unSeeMargin + S(80);
    addChildAt(makeSprite("record_list/record_img_race.png"), {screenLeft() - overhang, S(1528)}, Anchor::kLeft);
    addChildAt(makeSprite("record_list/record_img_battle.png"), {screenRight() + overhang, S(1528)}, Anchor::kRight);

    raceTable = addTable(Config::centerX - S(25) - tableWidth);
    battleTable = addTable(Config::centerX + S(25));
    backButton = TopRow(*this).addBackButton();
    addMoreArrow();
}

Ref<TableView> ListAllRecord::addTable(float left) {
    auto table = addChildAt(TableView::create({tableWidth, S(1050)}, *this), {left, S(220)});
    table->setDelegate(this);
    return table;
}

/// It bobs for a few seconds, to say that the tables scroll.
void ListAllRecord::addMoreArrow() {
    const Vec2 up = S({0, 20});
    addChildAt(makeSprite("record_list/record_arrow_more.png"), {Config::centerX, S(100)})
        ->run(sequence(moveBy(1, up), moveBy(1, -up), moveBy(1, up), moveBy(1, -up), moveBy(1, up), fadeOut(0.5)));
}

void ListAllRecord::initData(int playerId) {
    raceRecords = Database::getIntance().selectAllRaceRecordByPlayer(playerId);
    battleRecords = Database::getIntance().selectAllBattleRecordByPlayerId(playerId);
    // The vectors have to be filled first, as the tables get their row counts and rows from them.
    raceTable->reloadData();
    battleTable->reloadData();
}

void ListAllRecord::addListener() {
    // leave is static, so the callback holds no pointer to this page.
    backButton->onClick(leave);
}

void ListAllRecord::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) leave();
}

void ListAllRecord::leave() {
    Config::playButtonSound();
    Director::instance().popScene();
}

std::size_t ListAllRecord::numberOfRows(const TableView& table) {
    return raceTable == &table ? raceRecords.size() : battleRecords.size();
}

Size ListAllRecord::rowSize(const TableView& /*table*/, std::size_t /*index*/) {
    return {tableWidth, S(210)};
}

Ref<Node> ListAllRecord::rowAt(const TableView& table, std::size_t index, Ref<Node> reused) {
    return raceTable == &table ? cellForRace(reused, index) : cellForBattle(reused, index);
}

Ref<Node> ListAllRecord::cellForRace(const Ref<Node>& reused, std::size_t index) const {
    const auto row = reusedOrNew<RecordRow>(reused, "record_list/record_frame_race.png", tableWidth);
    row->show("RACE", *raceRecords[index]);
    return row;
}

Ref<Node> ListAllRecord::cellForBattle(const Ref<Node>& reused, std::size_t index) const {
    const auto row = reusedOrNew<RecordRow>(reused, "record_list/record_frame_battle.png", tableWidth);
    row->show("BATTLE", *battleRecords[index]);
    return row;
}

void ListAllRecord::rowTouched(const TableView& table, std::size_t index) {
    // Pushed on top of this page, which stays on the stack until leave pops it.
    Director::instance().pushScene(raceTable == &table
                                       ? RaceRecord::createScene(raceRecords[index])
                                       : BattleRecord::createScene(battleRecords[index], /*fromList=*/true));
}

}  // namespace vantor
