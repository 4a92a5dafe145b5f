/*
 * Fills the detail board from the database. The constructor builds the layout first, because
 * loading the rows needs the board and the date label, and connecting the listeners needs the
 * buttons.
 */
#pragma once

#include "Database/RecordModels.h"
#include "RacingDetail/RacingDetail.h"
#include "ShareFlow/ShareFlow.h"

namespace vantor {

/// One stored race on the detail board. It is pushed over the record list.
class RaceRecord : public Layer {
public:
    explicit RaceRecord(const RecordModel& record);
    static Ref<RaceRecord> create(const Ref<RecordModel>& record) { return make<RaceRecord>(*record); }
    static Ref<Scene> createScene(const Ref<RecordModel>& record) { return Scene::create(create(record)); }

private:
    void initUI();
    void initData(const RecordModel& record);
    void showResult(int row, const RaceRecordPlayerModel& result);
    void addListener();
    // Needs nothing from the instance, so the button can take it as a plain callback; the Back key
    // ends here too.
    static void back();

    void onKeyReleased(KeyCode key) override;

    Ref<RacingDetail> detailBoard;
    Ref<Button> backButton;
    Ref<Button> shareButton;
    Ref<Label> dateLabel;
    ShareFlow sharing{*this, {.announcesCancel = false, .logsFailedPlatform = true}};
};

}  // namespace vantor
