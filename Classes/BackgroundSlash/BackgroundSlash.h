#pragma once

#include "Common/Prelude.h"
#include "Scene/Layer.h"

namespace vantor {

class SingleSlash;

/// Nine diagonal slashes that drift across the screen for ever, five rising and four falling.
class BackgroundSlash : public Layer {
public:
    /// The variants differ only in their pictures.
    enum class Variant { Default, Racing, NonArrow };

    explicit BackgroundSlash(Variant variant);
    static Ref<BackgroundSlash> create() { return make<BackgroundSlash>(Variant::Default); }
    static Ref<BackgroundSlash> createWithRacing() { return make<BackgroundSlash>(Variant::Racing); }
    static Ref<BackgroundSlash> createWithNonArrow() { return make<BackgroundSlash>(Variant::NonArrow); }

    /// Fades the slashes out for good.
    void hideBG();

private:
    enum class Direction { Rising, Falling };

    void initSlash();
    void generateSlashSet(Vec2 start, Direction direction);
    void runPass(SingleSlash& slash, Direction direction, int drift, double seconds);
    void slashEnd(SingleSlash& slash, Direction direction);
    void choosePictures(SingleSlash& slash, Direction direction) const;

    int turningLine(Direction direction) const { return direction == Direction::Rising ? topY : bottomY; }
    int travel() const { return topY - bottomY; }

    Variant variant;
    int bottomY;
    int topY;
    bool stopped = false;
};

}  // namespace vantor
