#include <algorithm>

#include "Support/Figures.h"
#include "Support/Fill.h"
#include "Support/ShownGame.h"

namespace bench {
namespace {

/// A frame may be slow once in a while, but no picture may keep the next one waiting as well.
constexpr double kTwoFrameMilliseconds = 66.7;

const std::vector<std::string> kRacePopUps{"lap_clear/bg_lap_clear", "racing/bg_racing_finish",
                                           "racing/bg_racing_champion"};

/// In milliseconds.
struct FrameCosts {
    /// Commands, ticks, actions and building the batches, with any loading that they wait for.
    Samples ownWork;
    Samples whole;
    Samples heavyWhole;
    Samples heavyFill;
};

/// Plays one of the examples frame by frame in a game just launched, so every first use of a picture, a sound or a
/// shader is in the figures. Only the frames of one page count; those that show one of the pictures are its heavy ones.
class Performance {
public:
    Performance(const std::string& example, std::string page, std::vector<std::string> heavyPictures)
        : page_(std::move(page)), heavyPictures_(std::move(heavyPictures)), player_(game_.activity(), example) {
        const std::string script = testing_support::readFile(VANTOR_SOURCE_DIR "/Examples/" + example);
        for (const std::string& line : testing_support::linesOf(script + "dump")) player_.schedule(line, {});
    }

    FrameCosts play() {
        // The frame that opens the page is `openPage`'s to measure.
        while (game_.pageName() != page_) {
            game_.wait(frames(1));
            ShownGame::drawFrame();
        }
        while (game_.pageName() == page_ && game_.printed().empty()) playFrame();
        return costs_;
    }

private:
    void playFrame() {
        Renderer& renderer = Renderer::instance();
        std::vector<Vertex> vertices;
        double building = 0;

        const double advancing = millisecondsOf([&] { game_.wait(frames(1)); });
        const double drawing = millisecondsOf([&] {
            ShownGame::drawFrame([&] {
                building = millisecondsOf([&] { Director::instance().runningScene()->visit(renderer); });
                vertices = renderer.vertices();
            });
        });
        if (game_.pageName() != page_) return;

        costs_.ownWork.add(advancing + building);
        costs_.whole.add(advancing + drawing);
        if (!isHeavy()) return;
        costs_.heavyWhole.add(advancing + drawing);
        costs_.heavyFill.add(fill_.millisecondsFor(layersCoveredBy(vertices)));
    }

    bool isHeavy() {
        return std::ranges::any_of(game_.pictures(), [this](const std::string& picture) {
            return std::ranges::any_of(heavyPictures_, [&](const auto& start) { return picture.starts_with(start); });
        });
    }

    std::string page_;
    std::vector<std::string> heavyPictures_;
    ShownGame game_;
    host::ScriptPlayer player_;
    PlainFill fill_;
    FrameCosts costs_;
};

void reportFrames(const FrameCosts& costs, const std::string& all, const std::string& heavy) {
    report(all + ", every frame: 99th percentile", costs.whole.percentile(99), "ms", atMost(kFrameMilliseconds));
    report(all + ", every frame: slowest", costs.whole.worst(), "ms", atMost(kTwoFrameMilliseconds));
    report(heavy + ": mean frame", costs.heavyWhole.mean(), "ms");
    report(heavy + ": 99th percentile", costs.heavyWhole.percentile(99), "ms", atMost(kFrameMilliseconds));
    report(heavy + ": against as many pixels of plain quads", costs.heavyWhole.sum() / costs.heavyFill.sum(), "times",
           atMost(1.5));
}

void raceFrames(benchmark::State& state) {
    timeEach(state, [] {
        const FrameCosts costs = Performance("race.script", "Racing", kRacePopUps).play();
        report("Eight-drone race, the game's own work per frame: mean", costs.ownWork.mean(), "ms", atMost(2));
        report("Eight-drone race, the game's own work per frame: 99th percentile", costs.ownWork.percentile(99), "ms",
               atMost(2));
        report("Eight-drone race, the game's own work per frame: slowest", costs.ownWork.worst(), "ms");
        reportFrames(costs, "Eight-drone race", "Race with a pop-up");
        return costs.whole.mean();
    });
}
BENCHMARK(raceFrames)->Apply(timedRuns<1>);

void battleFrames(benchmark::State& state) {
    timeEach(state, [] {
        const FrameCosts costs = Performance("battle.script", "Battle", {"boom/"}).play();
        reportFrames(costs, "Battle", "Battle explosion");
        return costs.whole.mean();
    });
}
BENCHMARK(battleFrames)->Apply(timedRuns<1>);

}  // namespace
}  // namespace bench
