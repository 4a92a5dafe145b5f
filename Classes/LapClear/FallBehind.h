#pragma once

#include "LapClear/LapClear.h"

namespace vantor {

/// The first contestant's card assembles in the centre. The second one's stays out of sight.
class FallBehind : public LapClear {
public:
    FallBehind() : LapClear("lap_clear/lap_clear_tit_fall_behind.png", Direction::Down) {}
    static Ref<FallBehind> create() { return make<FallBehind>(); }

    void startAnimation() override;

private:
    void updateFramePos();
    void tellDelegate() override { delegate->onFinishFallBehindAnimation(*firstTimer, *secondTimer); }
};

}  // namespace vantor
