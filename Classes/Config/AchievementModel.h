#pragma once

#include <string>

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

    const int id;
    const std::string title;
    const int target;        ///< the quantity that completes it
    const std::string icon;  ///< the base name of its pictures
    const Grade grade;
};

}  // namespace vantor
