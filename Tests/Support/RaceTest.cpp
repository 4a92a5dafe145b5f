/*
 * Starts races, sends the drones' crossings at the right moments, and reads the results from the
 * detail board and the database. A test first calls checkIn() or checkInProfiles(), both of which
 * return after the countdown wait, and then flyLaps(). The board is read from the texts in drawing
 * order, so its helpers depend on a row's times following its name.
 */
#include "Support/RaceTest.h"

#include <algorithm>

#include <fmt/core.h>

#include "Core/Settings.h"
#include "Database/Database.h"
#include "Racing/Racing.h"

namespace testing_support {
namespace {

constexpr double kShortestCountdown = 2.5;

// Judges by shape alone: "01:23.45" passes, while "--" and a guest's name such as "ID 1" do not.
bool isTime(const std::string& text) {
    return text.size() == 8 && text[2] == ':';
}

}  // namespace

void RaceTest::checkIn(const std::vector<int>& drones) {
    startGame(kRaceMode, drones);
    wait(kShortestCountdown);
}

void RaceTest::checkInProfiles(const Names& names) {
    reachHome();
    // The list is shared by the whole process, so contestants left in it would join this race and
    // shift the drone numbers.
    Config::contestants.clear();
    for (const std::string& name : names) {
        // Inserts only a name that the table lacks, so a profile named in a second race keeps its
        // row and id.
        database().run(
            fmt::format("INSERT INTO player (name) SELECT '{0}' WHERE '{0}' NOT IN (SELECT name FROM player)", name));
        const double id = database().number(fmt::format("SELECT id FROM player WHERE name = '{}'", name));
        const auto player = Database::getIntance().selectPlayerById(static_cast<int>(id));
        Config::contestants.push_back(player);
        // Read after the push, so the first player gets drone 1.
        player->droneId = static_cast<int>(Config::contestants.size());
    }
    replaceScene([] { return Racing::createScene(kStartIn1); });
    wait(kShortestCountdown);
}

void RaceTest::flyLaps(const std::map<int, std::vector<double>>& lapTimes) {
    // Sorts the crossings of all drones by time, and keeps those that share one, as all starts at
    // 0 do. Laps {1: {10, 12}, 2: {11}} give crossings at 0, 0, 10, 11 and 22.
    std::multimap<double, int> crossings;
    for (const auto& [drone, laps] : lapTimes) {
        double time = 0;
        int lapsFlown = 0;
        crossings.emplace(time, crossing(drone, lapsFlown));
        for (const double lap : laps) crossings.emplace(time += lap, crossing(drone, ++lapsFlown));
    }
    double now = 0;
    for (const auto& [time, code] : crossings) {
        // The exchange moves `now` on and yields its old value, so only the gap is waited: 0, 0,
        // 10, 1 and 11 for the example above.
        wait(time - std::exchange(now, time));
        send({code});
    }
}

void RaceTest::readBack(const std::vector<std::vector<int>>& records) {
    send({kSyncBegin});
    for (const auto& record : records) send(record);
    send({kSyncEnd});
}

HeadlessGame::Names RaceTest::detailNames() {
    Names names = texts();
    std::erase_if(names, [](const std::string& text) { return text != "--" && !text.starts_with("ID"); });
    return names;
}

HeadlessGame::Names RaceTest::detailTimes(const std::string& name) {
    const Names shown = texts();
    const auto row = std::ranges::find(shown, name);
    if (row == shown.end()) throw std::runtime_error("no row shows " + name);
    // Takes the texts after the name up to the first that is no time, so a row without times gives
    // an empty list.
    return {row + 1, std::find_if_not(row + 1, shown.end(), isTime)};
}

HeadlessGame::Names RaceTest::stored(const std::string& columns) const {
    return database().run(fmt::format("SELECT {} FROM race_record_player_relation ORDER BY racing_id, rank", columns));
}

std::vector<float> RaceTest::storedLaps(int drone) const {
    std::vector<float> laps;
    for (const int lap : {1, 2, 3}) {
        // The highest racing_id comes first, so the drone's latest race is the one meant.
        laps.push_back(static_cast<float>(database().number(fmt::format(
            "SELECT lap{}_time FROM race_record_player_relation WHERE drone_id = {} ORDER BY racing_id DESC", lap,
            drone))));
    }
    return laps;
}

int RaceTest::gameCounter() {
    return Settings::instance().getInt("racing_time", 0);
}

}  // namespace testing_support
