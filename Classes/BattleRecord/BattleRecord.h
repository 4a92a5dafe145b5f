#pragma once

#include "BattleRecord/BattleDetail.h"
#include "Database/RecordModels.h"
#include "ShareFlow/ShareFlow.h"

namespace vantor {

/// The page of one battle: its chart, and a button that shares a picture of it.
/// From the record list it is pushed and shows the date; straight after a battle it listens for the next one.
class BattleRecord : public Layer, public VTRecorderDelegate {
public:
    BattleRecord(Ref<BattleRecordModel> record, bool fromList);
    static Ref<BattleRecord> create(const Ref<BattleRecordModel>& record, bool fromList) {
        return make<BattleRecord>(record, fromList);
    }
    static Ref<Scene> createScene(const Ref<BattleRecordModel>& record, bool fromList) {
        return Scene::create(create(record, fromList));
    }

    void getCMD(int code) override;

protected:
    void onKeyReleased(KeyCode key) override;

private:
    void initUI();
    void initData();
    void addListener();
    void leave();
    void clearMemory();

    Ref<BattleRecordModel> record;
    bool fromList;

    Ref<BattleDetail> chart;
    /// Back to the list, or home.
    Ref<Button> leaveButton;
    Ref<Button> shareButton;
    Ref<Label> dateLabel;
    ShareFlow sharing{*this, {.screenshotFile = "/mnt/sdcard/screenshot.png", .logsPath = true}};
};

}  // namespace vantor
