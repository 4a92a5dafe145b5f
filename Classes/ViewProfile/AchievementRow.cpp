#include "ViewProfile/AchievementRow.h"

#include <fmt/core.h>

namespace vantor {

AchievementSlot::AchievementSlot() {
    icon = addChild(Button::create());
    // A drag that starts on an icon scrolls the grid; the page decides whether it was a tap all the same.
    icon->setSwallowTouches(false);
    addChild(makeSprite("profile/frame_achievement_icon_dim.png"));
    ring = addChild(ProgressTimer::create(Sprite::create(), ProgressTimer::Type::Radial));
    ring->setReverseDirection(true);
}

void AchievementSlot::show(const AchievementModel& definition, int quantity) const {
    addTextureForButton(definition, quantity);
    addTextureForBar(definition);
    setProgressForProgressTimer(definition, quantity);
}

/// The icon stays a secret until there is some progress.
void AchievementSlot::addTextureForButton(const AchievementModel& definition, int quantity) const {
    const std::string name = quantity > 0 ? definition.icon : "achievement_not_achieved";
    icon->setPicture(Config::returnPath(fmt::format("profile/{}.png", name)));
}

void AchievementSlot::addTextureForBar(const AchievementModel& definition) const {
    setPicture(*ring->sprite(), fmt::format("profile/frame_achievement_icon_{}.png", definition.gradeName()));
}

void AchievementSlot::setProgressForProgressTimer(const AchievementModel& definition, int quantity) const {
    ring->setPercentage(definition.percentageOf(quantity));
}

AchievementRow::AchievementRow(Size size) {
    const float slotWidth = S(451);
    const float gap = (size.width - kSlots * slotWidth) / (kSlots + 1);
    Vec2 center{gap + slotWidth / 2, size.height / 2};
    for (Ref<AchievementSlot>& slot : slots) {
        slot = addChildAt(make<AchievementSlot>(), center);
        center.x += slotWidth + gap;
    }
}

}  // namespace vantor
