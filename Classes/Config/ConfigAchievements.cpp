/*
 * Builds the table of achievements that Config holds. Each model is created once and can then be
 * reached in two ways: by its place in achievementModels or through a static member of its own. A
 * call replaces the whole table, so the list and the members are filled in the same pass and refer
 * to the same models.
 */
#include "Config/Config.h"

namespace vantor {

void Config::setupAchievement() {
    using enum AchievementModel::Grade;
    // Returns a Ref by value, since a plain auto return type drops the reference that emplace_back
    // gives. The static members thus stay valid when the vector grows and moves its elements.
    const auto define = [](int id, const char* title, int target, const std::string& icon, auto grade) {
        return achievementModels.emplace_back(
            AchievementModel::create(id, title, target, "achievement_icon_" + icon, grade));
    };

    // Without this, a second call would append another thirty. Ids rise by one from here, so id 6
    // lands at index 0 and id 30 at index 24.
    achievementModels.clear();
    achievement6RaceMin60 = define(6, "Race 60 Mins", 60, "race_60_mins", Other);
    achievement7RaceMin180 = define(7, "Race 180 Mins", 180, "race_180_mins", Copper);
    achievement8RaceMin300 = define(8, "Race 300 Mins", 300, "race_300_mins", Silver);
    achievement9RaceMin600 = define(9, "Race 600 Mins", 600, "race_600_mins", Gold);
    // These four share a title, so it cannot serve to tell them apart; the id can.
    achievement10RaceChampion10 = define(10, "Racing Champion", 10, "racing_champion_10", Other);
    achievement11RaceChampion25 = define(11, "Racing Champion", 25, "racing_champion_25", Copper);
    achievement12RaceChampion50 = define(12, "Racing Champion", 50, "racing_champion_50", Silver);
    achievement13RaceChampion100 = define(13, "Racing Champion", 100, "racing_champion_100", Gold);
    achievement14RaceFinishAllLap10 = define(14, "Finish All Racing Lap", 10, "all_racing_lap_10", Other);
    achievement15RaceFinishAllLap25 = define(15, "Finish All Racing Lap", 25, "all_racing_lap_25", Copper);
    achievement16RaceFinishAllLap50 = define(16, "Finish All Racing Lap", 50, "all_racing_lap_50", Silver);
    achievement17RaceFinishAllLap100 = define(17, "Finish All Racing Lap", 100, "all_racing_lap_100", Gold);
    achievement18BattleMin60 = define(18, "Battle 60 Mins", 60, "battle_60_mins", Other);
    achievement19BattleMin180 = define(19, "Battle180 Mins", 180, "battle_180_mins", Copper);
    achievement20BattleMin300 = define(20, "Battle 300 Mins", 300, "battle_300_mins", Silver);
    achievement21BattleMin600 = define(21, "Battle 600 Mins", 600, "battle_600_mins", Gold);
    // The target stays at 50 in these four. What rises with the grade is the limit in the title,
    // from 6 minutes down to 3.
    achievement22BattleFinishWithinMins6 = define(22, "Finish within 6 mins", 50, "finish_6_mins", Other);
    achievement23BattleFinishWithinMins5 = define(23, "Finish within 5 mins", 50, "finish_5_mins", Copper);
    achievement24BattleFinishWithinMins4 = define(24, "Finish within 4 mins", 50, "finish_4_mins", Silver);
    achievement25BattleFinishWithinMins3 = define(25, "Finish within 3 mins", 50, "finish_3_mins", Gold);
    achievement26BattleGameWin10 = define(26, "Battle Game Win", 10, "battle_win_10", Other);
    achievement27BattleGameWin25 = define(27, "Battle Game Win", 25, "battle_win_25", Copper);
    achievement28BattleGameWin50 = define(28, "Battle Game Win", 50, "battle_win_50", Silver);
    achievement29BattleGameWin100 = define(29, "Battle Game Win", 100, "battle_win_100", Gold);
    // From here to id 34 the number in the member's name is not the id: achievement1NewProfile has
    // 30. Name and id agree again at 35.
    achievement1NewProfile = define(30, "New Profile", 1, "new_profile", Other);
    achievement2PlayersGame2 = define(31, "2 Players Game", 2, "2_players", Other);
    achievement3PlayersGame4 = define(32, "4 Players Game", 4, "4_players", Copper);
    achievement4PlayersGame6 = define(33, "6 Players Game", 6, "6_players", Silver);
    achievement5PlayersGame8 = define(34, "8 Players Game", 8, "8_players", Gold);
    achievement35GetAllAchievement = define(35, "Get All Achievement", 1, "get_all", Gold);
}

}  // namespace vantor
