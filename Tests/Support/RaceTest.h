#pragma once

#include <map>

#include "Support/DatabaseFile.h"
#include "Support/GameTest.h"
#include "Support/StationRecord.h"

namespace testing_support {

using namespace vantor;
using namespace vantor::Station;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::IsSubsetOf;
using testing::IsSupersetOf;

/// Plays the station's part in a race, and reads the boards and the database.
class RaceTest : public GameTest {
protected:
    /// Starts a race of guests, and waits for the countdown to go.
    void checkIn(const std::vector<int>& drones);
    /// The same for stored profiles, who fly drones 1, 2 and so on. A profile is made the first time it is named.
    void checkInProfiles(const Names& names);
    /// Has these drones start together and fly laps of these times. Returns with the last crossing.
    void flyLaps(const std::map<int, std::vector<double>>& lapTimes);
    void readBack(const std::vector<std::vector<int>>& records);

    /// The guests' names and the empty places on the detail board, which must be showing, from the top.
    Names detailNames();
    /// The five times of the detail board's row with this name; none for a disqualified row.
    Names detailTimes(const std::string& name);
    void showDetail() { tap("racing/racing_arrow_r.png"); }

    DatabaseFile database() const { return DatabaseFile(data.path()); }
    /// These columns of the contestants' rows, race by race and by rank.
    Names stored(const std::string& columns) const;
    std::vector<float> storedLaps(int drone) const;
    static int gameCounter();
};

}  // namespace testing_support
