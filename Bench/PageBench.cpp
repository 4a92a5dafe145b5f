#include "Support/Figures.h"
#include "Support/History.h"
#include "Support/ShownGame.h"

namespace bench {
namespace {

/// As long as a player waits for a page before it seems slow.
constexpr double kPageMilliseconds = 100;
/// Some pages come by themselves: after a show, or when a photo has been fetched.
constexpr int kMostFramesToWait = 2000;

/// A page's class, and the script lines that lead to it from the home page.
struct Opening {
    std::string name;
    std::string page;
    std::string way;
};

std::vector<Opening> openings() {
    const std::string waiting = "tap main_menu/btn_menu_start.png\n";
    const std::string checkIn = "tap 1 1\n1 2 3 4 5 6 7 8\n";
    const std::string race = waiting + "84\n" + checkIn;
    const std::string battle = waiting + "85\n" + checkIn;
    const std::string help = "tap main_menu/btn_menu_help.png\n";
    const std::string players = "tap main_menu/btn_menu_profile.png\n";
    const std::string form = players + "tap profile/btn_top_new_profile.png\n";
    const std::string player = players + "tap \"Pilot 1\"\n";
    const std::string records = player + "tap profile/btn_top_record.png\n";
    return {
        {"home", "Home", waiting + "tap 1 1\nback"},
        {"options", "Option", "tap main_menu/btn_menu_option.png"},
        {"info", "Info", "tap main_menu/btn_menu_info.png"},
        {"help", "Help", help},
        {"quick start", "HelpQuickStartGuide", help + "tap help/help_quick_start_guide.png"},
        {"permission", "Permission", "permission denied\n" + waiting},
        {"waiting", "WaitingStatus", waiting},
        {"race check-in", "CheckIn", waiting + "84"},
        {"battle check-in", "CheckIn", waiting + "85"},
        {"race", "Racing", race + "114"},
        {"battle", "Battle", battle + "114"},
        {"record after a battle", "BattleRecord", battle + "116\nwait 3\n88"},
        {"player list", "SetupProfile", players},
        {"profile form", "NewProfile", form},
        {"crop", "CropImage",
         form + "photo " VANTOR_BUILD_DIR "/assets/images_iphone/main_menu/bg_main_menu.jpg\n" +
             "tap profile/btn_new_profile_edit.png\ntap profile/profile_btn_select_album.png"},
        {"player", "ViewProfile", player},
        {"achievement", "Achievement", player + "tap profile/achievement_icon_race_60_mins.png"},
        {"record list", "ListAllRecord", records},
        {"race record", "RaceRecord", records + "tap \"RACE 1000 - \""},
        {"battle record", "BattleRecord", records + "tap \"BATTLE 1000 - \""},
    };
}

/// From the tap or the command to the last pixel of the first frame, in a game that has never shown the page.
double timeToOpen(const Opening& opening) {
    ShownGame game;
    const Players players = storeEightPlayers();
    storeRaces(players, 1000);
    storeBattles(players, 1000);
    game.reachHome();

    double milliseconds = 0;
    const auto playAndDraw = [&](const std::string& line) {
        milliseconds = millisecondsOf([&] {
            game.play(line);
            ShownGame::drawFrame();
        });
    };
    for (const std::string& line : testing_support::linesOf("wait 0\n" + opening.way)) {
        // A player looks at a page for longer than it takes to load the rest of it.
        TextureCache::instance().finishLoading();
        playAndDraw(line);
    }
    for (int frame = 0; frame < kMostFramesToWait && game.pageName() != opening.page; ++frame) playAndDraw("wait 0.1");
    game.expectPage(opening.page);
    return milliseconds;
}

void openPage(benchmark::State& state) {
    const Opening opening = openings().at(state.range());
    state.SetLabel(opening.name);
    const Samples times = timeEach(state, [&] { return timeToOpen(opening); });
    report("Opening a page, slowest of 3: " + opening.name, times.worst(), "ms", atMost(kPageMilliseconds));
}
BENCHMARK(openPage)->DenseRange(0, static_cast<int>(openings().size()) - 1)->Apply(timedRuns<3>);

}  // namespace
}  // namespace bench
