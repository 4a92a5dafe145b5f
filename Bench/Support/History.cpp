/*
 * Fills the database with players and earlier games, so that benchmarks can start from a long
 * history. The players come first, because the races and battles refer to them by id. Each kind of
 * row goes through `storeEach`, which numbers the rows from 1 and throws if the transaction fails.
 */
#include "Support/History.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "Config/Config.h"
#include "Core/Files.h"
#include "Database/Database.h"
#include "Support/TemporaryFolder.h"

namespace bench {
namespace {

using namespace vantor;

/// Stores the rows numbered 1 to `count`.
void storeEach(int count, const std::function<void(Database&, int number)>& store) {
    Database& database = Database::getIntance();
    // One transaction holds all the rows, which spares a commit for each of what may be thousands
    // of games.
    const bool isStored = database.transaction([&] {
        for (int number = 1; number <= count; ++number) store(database, number);
    });
    if (!isStored) throw std::runtime_error("the earlier games could not be stored");
}

}  // namespace

Players storeEightPlayers() {
    Files& files = Files::instance();
    // The default has the size of a cropped photo.
    const std::string photo =
        testing_support::readFile(files.pathForReading(Config::getHeadImagePath("", Config::headImageCrop)));

    Players players;
    storeEach(Station::kLastDrone, [&](Database& database, int number) {
        const auto& player = players.emplace_back(
            PlayerModel::create(fmt::format("Pilot {}", number), "", fmt::format("{}.png", number), "Never last"));
        // The same number serves as id and drone, so the ids are known here without asking the
        // database. The achievements below and the results of later games use them.
        player->id = player->droneId = number;
        files.replaceFile(Config::getHeadImagePath(player->head_image, Config::headImageCrop), photo);
        database.insertPlayer(*player);
        for (const auto& achievement : Config::achievementModels) {
            database.insertAchievement({achievement->id, number, 1, ""});
        }
    });
    return players;
}

void storeRaces(const Players& players, int count) {
    storeEach(count, [&](Database& database, int number) {
        RecordModel race;
        race.game_round = number;
        race.game_used_time = 60;
        race.num_players = static_cast<int>(players.size());
        database.insertRecord(race);

        RaceRecordPlayerModel result;
        // Has to be read before the loop below, whose own inserts would change the last row id.
        // All the results of this race share it.
        result.racing_id = database.selectLastInsertRowId();
        // Three laps of 20 s add up to the 60 s of the race, so the average and the total agree
        // with the laps.
        result.lap1_time = result.lap2_time = result.lap3_time = result.average_time = 20;
        result.total_time = race.game_used_time;
        result.finish_lap1 = result.finish_lap2 = result.finish_lap3 = true;
        for (const auto& player : players) {
            result.player_id = player->id;
            // The drones are numbered from 1 without repeats, so the ranks are distinct too: drone
            // 1 wins and drone 8 comes last in every race.
            result.rank = result.drone_id = player->droneId;
            database.insertRaceRecordPlayer(result);
        }
    });
}

void storeBattles(const Players& players, int count) {
    storeEach(count, [&](Database& database, int number) {
        BattleRecordModel battle;
        battle.game_round = number;
        battle.game_used_time = 120;
        // Filled from the back: the last element gets 10, the one before it 20, and so on, so the
        // times fall towards the end of the array.
        std::generate(battle.time_live_point.rbegin(), battle.time_live_point.rend(),
                      [second = 0]() mutable { return second += 10; });
        battle.num_players = static_cast<int>(players.size());
        battle.game_win = 1;
        database.insertBattleRecord(battle);

        BattleRecordPlayerModel contestant;
        // As with the races, the id is taken before the contestants' rows are inserted.
        contestant.battle_id = database.selectLastInsertRowId();
        for (const auto& player : players) {
            contestant.player_id = player->id;
            database.insertBattleRecordPlayer(contestant);
        }
    });
}

}  // namespace bench
