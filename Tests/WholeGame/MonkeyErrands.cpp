/*
 * Fills the queue of events from which act takes one at a time. A planner rolls most of its dice
 * while planning, but a tap looks for its target only when its turn comes, since earlier events
 * may have changed the screen. The planners share the whims as steps and do not check that a step
 * worked: a tap without a target does nothing, and what is left is dropped once the page changes.
 */
#include <array>
#include <map>

#include "Config/Config.h"
#include "Support/StationRecord.h"
#include "WholeGame/Monkey.h"

namespace testing_support {
namespace {

using namespace vantor::Station;

constexpr auto kOk = "profile/btn_top_ok.png";
constexpr auto kCloseNotice = "options/options_ok.png";

}  // namespace

void Monkey::planErrand() {
    // Keyed by the name of the page. A page without an entry gets planLookAround, so a new page is
    // visited even before it has a planner of its own.
    static const std::map<std::string, void (Monkey::*)()> kPlanners{
        {"Home", &Monkey::planMenuChoice},
        {"Help", &Monkey::planHelp},
        {"WaitingStatus", &Monkey::planModeChoice},
        {"CheckIn", &Monkey::planCheckIn},
        {"Racing", &Monkey::planRace},
        {"Battle", &Monkey::planBattle},
        {"SetupProfile", &Monkey::planPlayerChoice},
        {"NewProfile", &Monkey::planProfile},
        {"CropImage", &Monkey::planCrop},
        {"ViewProfile", &Monkey::planPlayerPage},
        {"ListAllRecord", &Monkey::planRecordChoice},
    };
    errand_.clear();
    errandPage_ = game_.pageName();
    // Chosen anew for each errand: at 2 every other event is a whim on average, while at 30 an
    // errand has a fair chance to run through undisturbed.
    whimOdds_ = dice_.pick(std::array{2, 2, 4, 30});

    const auto found = kPlanners.find(errandPage_);
    (this->*(found == kPlanners.end() ? &Monkey::planLookAround : found->second))();
}

void Monkey::planMenuChoice() {
    if (dice_.oneIn(4)) plan(&Monkey::changePermission);
    planWait(1.2);
    planTap(std::string("main_menu/btn_menu_") + dice_.pick(std::array{"start", "profile", ""}));
}

void Monkey::planHelp() {
    if (dice_.oneIn(3)) planTap("help/help_quick_start_guide");
    planTap("help/scroll_");
    planWait(0.5);
    for (int count = dice_.between(0, 4); count > 0; --count) planTap("help/help_list_bg");
    planLookAround();
}

void Monkey::planModeChoice() {
    plan(&Monkey::tapAnything);
    dice_.oneIn(8) ? plan(&Monkey::pressBack) : planCommand(dice_.pick(std::array{kRaceMode, kBattleMode}));
}

void Monkey::planCheckIn() {
    planTap(kCloseNotice);
    // The same drone may come up twice.
    for (int count = dice_.between(1, 6); count > 0; --count) planCommand(dice_.between(kFirstDrone, kLastDrone));
    if (dice_.oneIn(3)) planTap("check_in/checkin_list_btn_del");
    // Twice, since the first tap may only close the first-visit overlay.
    for (int count = dice_.between(0, 2); count > 0; --count) planTap("check_in/checkin_list_btn_add");
    planCommand(dice_.between(kStartIn3, kStartIn1));
}

// Plans crossings without asking which drones have checked in, so some may come from drones that
// are not in the race.
void Monkey::planRace() {
    std::vector<int> drones;
    // One entry for each crossing of each drone, from crossing 0 to crossing kLaps.
    for (int drone = kFirstDrone; drone <= kLastDrone; ++drone) drones.insert(drones.end(), kLaps + 1, drone);
    std::map<int, int> crossings;
    // Either a part of the race or all of it. Each step takes an entry from the list, which
    // therefore must hold at least 20.
    for (int count = dice_.oneIn(3) ? dice_.between(0, 20) : std::ssize(drones); count > 0; --count) {
        // Swapping a random entry to the back and popping it draws without repeats. The drones get
        // mixed, but each one's own crossings stay in order: drawing 2, 5, 2 sends crossing 0 of
        // drone 2, crossing 0 of drone 5, then crossing 1 of drone 2.
        std::swap(drones.back(), drones[dice_.between(0, std::ssize(drones) - 1)]);
        planCommand(crossing(drones.back(), crossings[drones.back()]++));
        drones.pop_back();
        if (dice_.oneIn(3)) plan(&Monkey::waitBriefly);
    }

    if (dice_.oneIn(2)) planCommand(dice_.between(kForcedEnd, kEnd));
    while (dice_.oneIn(2)) planReadBack();
    if (dice_.oneIn(4)) planWait(dice_.between(1, 14));
    if (dice_.oneIn(2)) return planCommand(kBackToCheckIn);
    plan(&Monkey::pressBack);
    planTap(kOk);
}

void Monkey::planReadBack() {
    planCommand(kSyncBegin);
    for (int count = dice_.between(0, kLastDrone); count > 0; --count) {
        std::vector<int> record = anyRecordOf(dice_.between(kFirstDrone, kLastDrone));
        // Needs a record with at least one byte. It is rolled for even if the record is left
        // intact.
        const auto victim = record.begin() + dice_.between(0, std::ssize(record) - 1);
        // Flips a single bit, so 5 becomes 13 if bit 3 is hit. The iterator stays valid for the
        // erasure below.
        if (dice_.oneIn(10)) *victim ^= 1 << dice_.between(0, 7);
        if (dice_.oneIn(20)) record.erase(victim);
        for (const int byte : record) planCommand(byte);
    }
    planCommand(kSyncEnd);
}

std::vector<int> Monkey::anyRecordOf(int drone) {
    constexpr int kLongestLap = 4095;
    std::vector<int> laps(dice_.oneIn(2) ? kLaps : dice_.between(0, kLaps));
    for (int& tenths : laps) {
        // The fixed values 0 and 100 make equal laps likely, also between drones.
        tenths = dice_.pick(std::array{0, 100, dice_.between(1, 300), dice_.between(1, kLongestLap)});
    }
    return recordOf(drone, laps);
}

void Monkey::planBattle() {
    planWait(dice_.between(1, 5));
    const int lastLifePoint = dice_.oneIn(2) ? 1 : dice_.between(1, kLifePoints);
    // Steps of one or two let some hits go missing, as if the station had not heard them. The
    // count stops at 1 or above, so the end comes from the command after the loop.
    for (int left = kLifePoints - 1; left >= lastLifePoint; left -= dice_.between(1, 2)) {
        planCommand(hit(left));
        if (dice_.oneIn(3)) planCommand(dice_.between(kAttackOn, kAttackOff));
        if (dice_.oneIn(2)) plan(&Monkey::waitBriefly);
    }
    planCommand(dice_.pick(std::array{kDestroyed, kDestroyed, kForcedEnd, kEnd, kTimeOut, kBackToCheckIn}));
    // Three waits instead of one long one, so that whims can come between them and the rest is
    // dropped if the page changes.
    for (int count = 0; count < 3; ++count) planWait(3);
    plan(&Monkey::pressBack);
    planTap(kOk);
}

void Monkey::planPlayerChoice() {
    if (dice_.oneIn(4)) return plan(&Monkey::pressBack);
    if (!dice_.oneIn(8)) planTap("profile/profile_list_m.png");
    planTap("profile/btn_top_new_profile.png");
}

void Monkey::planProfile() {
    planTap(kCloseNotice);
    if (dice_.oneIn(3)) {
        // The photo is prepared before the taps that lead to the picker.
        plan(&Monkey::preparePhoto);
        planTap("profile/btn_new_profile_edit.png");
        planTap("profile/profile_btn_");
    }
    for (int count = dice_.between(1, 3); count > 0; --count) {
        planTap("profile/text_frame_new_profile_");
        plan(&Monkey::typeAnything);
        planTap(kOk);
    }
    if (dice_.oneIn(8)) planTap("profile/btn_new_profile_remove.png");
    planTap(kOk);
    if (dice_.oneIn(4)) plan(&Monkey::pressBack);
}

void Monkey::planCrop() {
    planWait(0.1);
    for (int count = dice_.between(0, 12); count > 0; --count) {
        // No lifting is planned, so fingers stay down and two of them can pinch. They are lifted
        // only by whims.
        plan(dice_.pick(std::array{&Monkey::pressFinger, &Monkey::moveFinger, &Monkey::turnWheel}));
    }
    dice_.oneIn(2) ? planTap("profile/btn_top_save.png") : plan(&Monkey::pressBack);
    plan(&Monkey::waitBriefly);
}

void Monkey::planPlayerPage() {
    if (dice_.oneIn(2)) return plan(&Monkey::pressBack);
    planTap(dice_.pick(std::array{"profile/btn_top_record", "profile/btn_top_", "profile/achievement_icon_"}));
}

void Monkey::planRecordChoice() {
    if (dice_.oneIn(2)) planTap("record_list/record_frame_");
    plan(&Monkey::pressBack);
}

void Monkey::planLookAround() {
    for (int count = dice_.between(0, 5); count > 0; --count) {
        plan(dice_.pick(std::array{&Monkey::tapWidget, &Monkey::dragAnything, &Monkey::waitBriefly}));
    }
    plan(&Monkey::pressBack);
}

void Monkey::plan(void (Monkey::*whim)()) {
    errand_.emplace_back([this, whim] { (this->*whim)(); });
}

void Monkey::planCommand(int code) {
    errand_.emplace_back([this, code] { game_.send({code}); });
}

void Monkey::planWait(double seconds) {
    errand_.emplace_back([this, seconds] { game_.wait(seconds); });
}

// Picks among all matches with equal odds and taps the middle of the one picked. A short beginning
// thus stands for a whole group of pictures.
void Monkey::planTap(const std::string& beginning) {
    errand_.emplace_back([this, path = vantor::Config::returnPath(beginning)] {
        auto shown = surveyRunningScene();
        std::erase_if(shown, [&](const Shown& each) { return !each.appearance.name.starts_with(path); });
        if (!shown.empty()) game_.tap(dice_.pick(shown).box.center());
    });
}

}  // namespace testing_support
