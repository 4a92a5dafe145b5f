#pragma once

#include <vector>

#include "Common/Layout.h"

namespace vantor {

/// The chart of a battle: a dot for each lost life point, across by its time and up by its level, joined by a path.
class BattleDetail : public Layer {
public:
    BattleDetail();
    static Ref<BattleDetail> create() { return make<BattleDetail>(); }

    /// Plots these seconds into the battle, first hit first, and starts the animation. Once for each chart.
    void setHitTimes(const std::vector<int>& hitSeconds);
    void setUsedTime(std::string_view text) { usedTimeLabel->setText(text); }
    void clearAll();

private:
    void initUI();
    void createDot(const std::vector<int>& hitSeconds);
    void createLine();
    void createNode(Vec2 from, Vec2 to);
    void runDotAnimation();
    void runLineAnimation();

    /// The point this many design units from the background's bottom-left corner.
    Vec2 onChart(Vec2 designUnits) const { return background->boundingBox().origin + S(designUnits); }

    Ref<Sprite> background;
    Ref<Label> usedTimeLabel;
    std::vector<Ref<Sprite>> dots;
    std::vector<Ref<Node>> segments;
};

}  // namespace vantor
