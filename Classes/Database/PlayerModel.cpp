#include "Database/PlayerModel.h"

#include <cstdint>

#include <fmt/core.h>

namespace vantor {
namespace {

/// A guest's id is the drone's number minus this, so it never meets a profile's.
constexpr int kGuestIdOffset = 999;

}  // namespace

Ref<PlayerModel> PlayerModel::create(std::string name, std::string createAt, std::string headImage,
                                     std::string slogan) {
    auto player = make<PlayerModel>();
    player->name = std::move(name);
    player->create_at = std::move(createAt);
    player->head_image = std::move(headImage);
    player->slogan = std::move(slogan);
    return player;
}

Ref<PlayerModel> PlayerModel::createGuest(int droneId) {
    auto guest = create(fmt::format("ID{}", droneId), "", "", "");
    guest->droneId = droneId;
    guest->id = static_cast<int>(std::int64_t{droneId} - kGuestIdOffset);
    return guest;
}

}  // namespace vantor
