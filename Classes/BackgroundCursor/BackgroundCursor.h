#pragma once

#include <vector>

#include "Common/Layout.h"

namespace vantor {

/// Ten cursors that bob about fixed places along the edges of the screen.
class BackgroundCursor : public Layer {
public:
    BackgroundCursor();
    static Ref<BackgroundCursor> create() { return make<BackgroundCursor>(); }

private:
    void initUI();
    void cursorAnimation();

    std::vector<Ref<Sprite>> cursors;
};

/// Adds the five cursors along the top of the screen, at rest. The home page's artwork has them too.
std::vector<Ref<Sprite>> addTopCursors(Node& page);

}  // namespace vantor
