#include <fstream>

#include <malloc.h>

#include "Config/Config.h"
#include "Support/Figures.h"
#include "Support/History.h"
#include "Support/ShownGame.h"

namespace bench {
namespace {

using namespace vantor;

double megabytesOf(const std::string& field) {
    const std::string status = testing_support::readFile("/proc/self/status");
    const double kibibytes = std::stod(status.substr(status.find(field)).substr(field.size()));
    return kibibytes * 1024 / 1e6;
}

/// What the game still holds without its pictures. Unlike the resident size, it does not count holes in the heap.
double megabytesInUse() {
    Config::clearMyCache();
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

/// Gives back what earlier benchmarks have freed, and has the kernel forget their peak.
void startAfresh() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << 5;
}

/// Two frames a second are enough to bring every picture to the driver.
void watch(ShownGame& game, const std::vector<int>& commands, int seconds) {
    game.send(commands);
    for (int frame = 0; frame < 2 * seconds; ++frame) {
        game.wait(0.5);
        ShownGame::drawFrame();
    }
}

void flyRace(ShownGame& game, Players players) {
    for (int lap = 0; lap <= Station::kLaps; ++lap) {
        for (const auto& player : players) game.send({Station::crossing(player->droneId, lap)});
        watch(game, {}, 5);
        std::ranges::reverse(players);
    }
    watch(game, {}, 8);
    game.expectPage("Racing");
}

void fightBattle(ShownGame& game) {
    for (const int command : {Station::hit(9), Station::kAttackOn, Station::hit(6), Station::hit(1)}) {
        watch(game, {command}, 1);
    }
    watch(game, {Station::kDestroyed}, 8);
    game.expectPage("BattleRecord");
}

/// From the home page and back to it. Races and battles take turns.
void playGame(ShownGame& game, const Players& players, bool isRace) {
    game.reachWaiting();
    Config::contestants = players;
    game.reachCheckIn(isRace ? Station::kRaceMode : Station::kBattleMode);
    watch(game, {}, 1);
    watch(game, {Station::kStartIn1}, 3);
    isRace ? flyRace(game, players) : fightBattle(game);
    game.back();
    watch(game, {}, 2);
    game.expectPage("Home");
}

void hundredGames(benchmark::State& state) {
    startAfresh();
    ShownGame game;
    const Players players = storeEightPlayers();

    std::vector<double> resident;
    std::vector<double> inUse;
    timeEach(state, [&] {
        const double milliseconds = millisecondsOf([&] { playGame(game, players, resident.size() % 2 == 0); });
        resident.push_back(megabytesOf("VmRSS:"));
        inUse.push_back(megabytesInUse());
        return milliseconds;
    });
    const double afterTen = resident.at(9);
    report("Resident memory: peak in 100 games", megabytesOf("VmHWM:"), "MB", atMost(400));
    report("Resident memory: after 10 games", afterTen, "MB");
    report("Resident memory: after 100 games", resident.back(), "MB");
    report("Resident memory: growth between the two", 100 * (resident.back() / afterTen - 1), "%", atMost(2));
    report("Heap in use without pictures: after 10 games", inUse.at(9), "MB");
    report("Heap in use without pictures: after 100 games", inUse.back(), "MB");
}
BENCHMARK(hundredGames)->Apply(timedRuns<100>);

}  // namespace
}  // namespace bench
