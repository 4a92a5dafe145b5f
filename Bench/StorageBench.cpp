#include <limits>
#include <stdexcept>

#include "Battle/Battle.h"
#include "Database/Database.h"
#include "Racing/Racing.h"
#include "Support/Figures.h"
#include "Support/History.h"
#include "Support/ShownGame.h"

namespace bench {
namespace {

using namespace vantor;

/// A quarter of the frame that ends the game; the rest is the finish show's.
constexpr double kStoringMilliseconds = 8.3;

std::size_t gamesOnFile(const PlayerModel& player) {
    Database& database = Database::getIntance();
    return database.selectAllRaceRecordByPlayer(player.id).size() +
           database.selectAllBattleRecordByPlayerId(player.id).size();
}

/// Times all that the station's end command sets off, the writes to the disk included. The earlier games are all of
/// the same kind and by the same players, which gives the achievements the most to count.
void store(benchmark::State& state, const std::string& kind, Ref<Scene> (*createScene)(int),
           void (*storeEarlier)(const Players&, int), int earlierGames, const std::string& history) {
    ShownGame game;
    const Players players = storeEightPlayers();
    storeEarlier(players, earlierGames);

    const Samples times = timeEach(state, [&] {
        Config::contestants = players;
        game.replaceScene([&] { return createScene(Station::kStartIn1); });
        game.wait(5);
        ShownGame::drawFrame();
        TextureCache::instance().finishLoading();
        return millisecondsOf([&] { game.send({Station::kEnd}); });
    });
    if (gamesOnFile(*players.back()) != static_cast<std::size_t>(earlierGames + state.iterations())) {
        throw std::runtime_error("a game was not stored");
    }
    report("Storing an eight-player " + kind + " after " + history + ": slowest of 20", times.worst(), "ms",
           atMost(kStoringMilliseconds));
}
/// As long use leaves them, after which another program has stored the last number that another can follow. No counter
/// of the game's says which number was given last, so the first store goes through every number on file.
void storeBattlesUpToTheLast(const Players& players, int count) {
    storeBattles(players, count);
    BattleRecordModel last;
    last.game_round = std::numeric_limits<int>::max() - 1;
    if (!Database::getIntance().insertBattleRecord(last)) throw std::runtime_error("the last number was not stored");
}

BENCHMARK_CAPTURE(store, race, "race", Racing::createScene, storeRaces, 1000, "1,000")->Apply(timedRuns<20>);
BENCHMARK_CAPTURE(store, battle, "battle", Battle::createScene, storeBattles, 1000, "1,000")->Apply(timedRuns<20>);
BENCHMARK_CAPTURE(store, race_after_10000, "race", Racing::createScene, storeRaces, 10000, "10,000")
    ->Apply(timedRuns<20>);
BENCHMARK_CAPTURE(store, battle_after_10000, "battle", Battle::createScene, storeBattles, 10000, "10,000")
    ->Apply(timedRuns<20>);
BENCHMARK_CAPTURE(store, battle_after_the_last, "battle", Battle::createScene, storeBattlesUpToTheLast, 20000,
                  "20,000 with 2147483646 on file")
    ->Apply(timedRuns<20>);

}  // namespace
}  // namespace bench
