#pragma once

#include <array>

#include "Common/Layout.h"
#include "Render/ProgressTimer.h"

namespace vantor {

/// One achievement of the grid, centred on the node's position: its icon in a frame, and the ring of its progress.
class AchievementSlot : public Node {
public:
    AchievementSlot();

    void show(const AchievementModel& definition, int quantity) const;

    Ref<Button> icon;

private:
    void addTextureForButton(const AchievementModel& definition, int quantity) const;
    void addTextureForBar(const AchievementModel& definition) const;
    void setProgressForProgressTimer(const AchievementModel& definition, int quantity) const;

    Ref<ProgressTimer> ring;
};

/// A row of the grid, with its slots evenly spread.
class AchievementRow : public Node {
public:
    static constexpr std::size_t kSlots = 4;

    explicit AchievementRow(Size size);

    std::array<Ref<AchievementSlot>, kSlots> slots;
};

}  // namespace vantor
