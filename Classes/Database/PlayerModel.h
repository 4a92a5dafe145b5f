#pragma once

#include <string>

#include "Common/Prelude.h"

namespace vantor {

/// A player: one row of the table `player`, or a guest.
struct PlayerModel : RefCounted {
    /// The id of a new profile until it is stored.
    static constexpr int kUnstored = -1;

    static Ref<PlayerModel> create(std::string name, std::string createAt, std::string headImage, std::string slogan);
    /// Whoever flies this drone without a profile.
    static Ref<PlayerModel> createGuest(int droneId);

    int getId() const { return id; }
    void setId(int newId) { id = newId; }
    bool isGuest() const { return id < 0; }

    int id = 0;
    std::string name;
    std::string create_at;
    std::string head_image;  ///< the cropped photo's bare file name; empty when there is none
    std::string slogan;
    int droneId = 0;  ///< the drone flown in the current game; not stored
};

}  // namespace vantor
