#pragma once

#include <vector>

#include "Database/PlayerModel.h"

/// Fills the running game's database as long use would.
namespace bench {

using Players = std::vector<engine::Ref<vantor::PlayerModel>>;

/// "Pilot 1" to "Pilot 8", each with a photo, a drone and some progress on every achievement.
Players storeEightPlayers();

/// Games numbered from 1, with all these players in each and no date.
void storeRaces(const Players& players, int count);
void storeBattles(const Players& players, int count);

}  // namespace bench
