#pragma once

#include <array>
#include <string>

#include "Config/AchievementModel.h"
#include "Database/PlayerModel.h"
#include "VTRecorder/Station.h"

/// The stored rows. Their fields are named and ordered like their table's columns.
namespace vantor {

/// One race.
struct RecordModel : RefCounted {
    int id = 0;  ///< 0 or -1 until it is stored
    int game_round = 0;
    std::string play_date_time;
    float game_used_time = 0;
    int num_players = 0;
};

/// One contestant's result in a race. A time of -1 belongs to a lap that never started.
struct RaceRecordPlayerModel : RefCounted {
    int racing_id = 0;
    int player_id = 0;
    int rank = 0;  ///< 1 is the winner
    float lap1_time = 0;
    float lap2_time = 0;
    float lap3_time = 0;
    float average_time = 0;
    float total_time = 0;
    bool finish_lap1 = false;
    bool finish_lap2 = false;
    bool finish_lap3 = false;
    int drone_id = 0;

    Ref<PlayerModel> player;  ///< filled in when the row is read
};

/// One battle.
struct BattleRecordModel : RefCounted {
    int id = 0;
    int game_round = 0;
    std::string play_date_time;
    float game_used_time = 0;
    int remain_live_point = 0;
    /// At index N, the column time_live_point_N: the whole seconds into the battle at which the station fell to N life
    /// points, or 0 if it never did.
    std::array<int, Station::kLifePoints> time_live_point{};
    int num_players = 0;
    int game_win = 0;
};

/// One contestant of a battle.
struct BattleRecordPlayerModel : RefCounted {
    int battle_id = 0;
    int player_id = 0;
};

/// One player's progress on one achievement.
struct AchievementPlayerModel : RefCounted {
    AchievementPlayerModel(int achievementId, int playerId, int quantity, std::string finishTime)
        : achievement_id(achievementId),
          player_id(playerId),
          current_quantity(quantity),
          finish_time(std::move(finishTime)) {}

    Ref<AchievementModel> achievementModel;  ///< not stored; set by whoever shows the row

    int achievement_id;
    int player_id;
    int current_quantity;
    std::string finish_time;  ///< of the last write
};

}  // namespace vantor
