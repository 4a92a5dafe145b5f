#pragma once

#include <fmt/core.h>

#include "Battle/Battle.h"
#include "Support/DatabaseFile.h"
#include "Support/GameTest.h"

namespace testing_support {

using namespace vantor::Station;

/// A battle of the profile with id 7 and a guest on drone 2.
class BattleFixture : public GameTest {
protected:
    static constexpr int kPilot = 7;
    static constexpr int kGuest = 2 - 999;

    /// Opens the battle page, on a program that has a battle behind it or not.
    void getReady(int startCode = kStartIn3) {
        reachHome();
        replaceScene([startCode] {
            const auto pilot = vantor::PlayerModel::create("Ada", "", "", "");
            pilot->setId(kPilot);
            pilot->droneId = 1;
            vantor::Config::contestants = {pilot, vantor::PlayerModel::createGuest(2)};
            return vantor::Battle::createScene(startCode);
        });
    }

    /// Returns when the battle clock has run this long.
    void fightFor(double seconds) {
        getReady();
        wait(4 + seconds);
    }

    DatabaseFile database() {
        launch();
        return DatabaseFile(data.path());
    }

    /// For a picture of the battle's own folder.
    bool showsPicture(const std::string& name) { return shows(fmt::format("battle/{}.png", name)); }
};

}  // namespace testing_support
