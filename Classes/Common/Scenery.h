#pragma once

#include "Common/Layout.h"

/// The backdrops and ornaments that several pages have.
namespace vantor {

/// Adds the common background with plain slashes drifting over it.
void addCommonBackdrop(Node& page);
/// The same, over the slate colour that shows on screens wider than the picture.
void addSlateBackdrop(Node& page);

/// Adds a framed title of letter pictures at the top left.
Ref<Layer> addPageTitle(Node& page, std::string_view text);

/// The ornaments in three corners of the screen.
struct CornerPolygons {
    /// Adds them, at rest.
    static CornerPolygons addTo(Node& page);
    /// Makes them drift to and fro for ever.
    void drift() const;

    Ref<Sprite> bottomLeft;
    Ref<Sprite> bottomRight;
    Ref<Sprite> topRight;
};

/// Adds the waves of the station's signal, at rest.
Ref<Sprite> addStationSignal(Node& page, Vec2 position);
/// Makes the signal spread again and again, until its actions are stopped.
void runSingalAnimation(Sprite& signal);

}  // namespace vantor
