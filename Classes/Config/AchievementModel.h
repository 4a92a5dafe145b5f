#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Common/Prelude.h"

namespace vantor {

/// The definition of one achievement.
struct AchievementModel : RefCounted {
    enum class Grade { Other, Copper, Silver, Gold };

    AchievementModel(int id, std::string title, int target, std::string icon, Grade grade)
        : id(id), title(std::move(title)), target(target), icon(std::move(icon)), grade(grade) {}

    static Ref<AchievementModel> create(int id, std::string title, int target, std::string icon, Grade grade) {
        return make<AchievementModel>(id, std::move(title), target, std::move(icon), grade);
    }

    /// The word for the grade in the names of its rings.
    std::string_view gradeName() const {
        constexpr std::array kNames{"other", "copper", "silver", "gold"};
        return kNames.at(static_cast<std::size_t>(grade));
    }

    /// More than 100 for a quantity beyond the target.
    float percentageOf(int quantity) const { return static_cast<float>(quantity) / static_cast<float>(target) * 100; }

    const int id;
    const std::string title;
    const int target;        ///< the quantity that completes it
    const std::string icon;  ///< the base name of its pictures
    const Grade grade;
};

}  // namespace vantor
