/*
 * Supplies and fills the grid of achievements. The table asks the page for the number, size and
 * content of its rows; a row index becomes four slot indices, and each slot joins a definition
 * from Config::achievementModels with the player's progress for its id. Only an achievement with
 * some progress reacts to touch, and its handler tells a tap from a drag by how far the table has
 * moved.
 */
#include <algorithm>
#include <cmath>

#include "Achievement/Achievement.h"
#include "Scene/Director.h"
#include "ViewProfile/ViewProfile.h"

namespace vantor {

void ViewProfile::initTableview() {
    tableWidth = std::trunc(screenRight() - S(63));
    rowHeight = std::trunc(S(500));

    const Size size{tableWidth, S(1147)};
    const Vec2 corner{screenLeft(), S(140)};
    addChildAt(ColorLayer::create(kBlack.faded(127), size), corner);
    tableView = addChildAt(TableView::create(size, *this), corner);
    tableView->reloadData();

    addChildAt(makeSprite("profile/tit_profile_detail_achievement.png"), {screenLeft(), S(1287)}, Anchor::kLeft);
    addChildAt(Config::generateCustomFont7("Achievement"), S({120, 1227}));
}

std::size_t ViewProfile::numberOfRows(const TableView& /*table*/) {
    // The extra row takes the remainder: 10 definitions give 10 / 4 + 1 = 3 rows, and fillSlot()
    // hides the last two slots.
    return Config::achievementModels.size() / AchievementRow::kSlots + 1;
}

Size ViewProfile::rowSize(const TableView& /*table*/, std::size_t index) {
    // The heading hangs into the first row.
    return {tableWidth, index == 0 ? rowHeight + S(120) : rowHeight};
}

Ref<Node> ViewProfile::rowAt(const TableView& /*table*/, std::size_t index, Ref<Node> reused) {
    const Ref<AchievementRow> row = reusedOrNew<AchievementRow>(reused, Size{tableWidth, rowHeight});
    std::size_t slotIndex = index * AchievementRow::kSlots;
    for (const Ref<AchievementSlot>& slot : row->slots) fillSlot(*slot, slotIndex++);
    return row;
}

void ViewProfile::fillSlot(AchievementSlot& slot, std::size_t index) {
    slot.setVisible(index < Config::achievementModels.size());
    // A reused row still has the handlers of the achievements it showed before, so they are
    // cleared ahead of both early returns.
    slot.icon->setTouchCallback({});
    if (!slot.isVisible()) return;

    const Ref<AchievementModel>& definition = Config::achievementModels[index];
    const Ref<AchievementPlayerModel> progress = getAchievementPlayerModelByAchievementId(definition->id);
    const int quantity = progress ? progress->current_quantity : 0;
    slot.show(*definition, quantity);
    if (quantity <= 0) return;

    // The detail page is handed the progress alone, so the definition travels with it. A quantity
    // above 0 implies that progress is not null.
    progress->achievementModel = definition;
    addListenerForAchievement(*slot.icon, progress);
}

void ViewProfile::addListenerForAchievement(Button& icon, const Ref<AchievementPlayerModel>& progress) {
    icon.setTouchCallback([this, progress](TouchEvent event) {
        if (event == TouchEvent::Began) {
            isScrolling = false;
            touchStartOffset = tableView->offset();
        }
        // Once set, the flag lasts until the next touch begins, so dragging the grid back to where
        // it started does not make a tap.
        if (std::abs(tableView->offset() - touchStartOffset) > S(100)) isScrolling = true;
        if (event != TouchEvent::Ended || isScrolling) return;

        Config::playButtonSound();
        Director::instance().pushScene(Achievement::createScene(progress));
    });
}

Ref<AchievementPlayerModel> ViewProfile::getAchievementPlayerModelByAchievementId(int id) const {
    const auto found = std::ranges::find(achievementPlayers, id, &AchievementPlayerModel::achievement_id);
    return found == achievementPlayers.end() ? nullptr : *found;
}

}  // namespace vantor
