/*
 * Times a whole race flown by sent commands and sets its simulated seconds against the slowest
 * real run. The clock covers the flight alone: building the game and starting the race come before
 * it.
 */
#include "Support/Figures.h"
#include "Support/HeadlessGame.h"

namespace bench {
namespace {

using namespace vantor;

constexpr double kRaceSeconds = 360;

/// The field turns round in every lap, so each crossing moves the ranking.
void flyLongRace(testing_support::HeadlessGame& game, std::vector<int> drones) {
    constexpr double kGap = 5;
    for (const int drone : drones) game.send({Station::crossing(drone, 0)});
    for (int lap = 1; lap <= Station::kLaps; ++lap) {
        // What is left of a lap once the gaps are taken off. Eight drones use 40 s of gaps, so the
        // laps together still last `kRaceSeconds`.
        game.wait(kRaceSeconds / Station::kLaps - kGap * static_cast<double>(drones.size()));
        for (const int drone : drones) {
            game.wait(kGap);
            game.send({Station::crossing(drone, lap)});
        }
        std::ranges::reverse(drones);
    }
    game.wait(engine::frames(1));
}

void headlessRace(benchmark::State& state) {
    const Samples times = timeEach(state, [] {
        const std::vector drones{1, 2, 3, 4, 5, 6, 7, 8};
        testing_support::HeadlessGame game;
        game.startGame(Station::kRaceMode, drones);
        const double milliseconds = millisecondsOf([&] { flyLongRace(game, drones); });
        if (game.log.count("game end") != 1) throw std::runtime_error("the race did not reach its end");
        return milliseconds;
    });
    // A goal of 200 times lets the slowest run take 360,000 / 200 = 1,800 ms.
    report("A 360 s eight-drone race, headless, against real time: slowest of 5", kRaceSeconds * 1000 / times.worst(),
           "times", atLeast(200));
}
BENCHMARK(headlessRace)->Apply(timedRuns<5>);

}  // namespace
}  // namespace bench
