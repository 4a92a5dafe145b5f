#pragma once

#include "LapClear/LapClear.h"

namespace vantor {

/// The second contestant's card drives in and shatters the first one's.
class Overtake : public LapClear {
public:
    Overtake() : LapClear("lap_clear/lap_clear_tit_overtake.png", Direction::Up) {}
    static Ref<Overtake> create() { return make<Overtake>(); }

    void startAnimation() override;

private:
    void updateFramePos();
    void tellDelegate() override { delegate->onFinishOvertakeAnimation(*firstTimer, *secondTimer); }
};

}  // namespace vantor
