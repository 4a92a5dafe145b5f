/*
 * Adds backdrops, titles and corner ornaments to a page, and animates the ornaments and the
 * station's signal. Adding and animating are separate steps, so a page can show these pieces at
 * rest and set them moving later.
 */
#include "Common/Scenery.h"

#include <fmt/core.h>

#include "BackgroundSlash/BackgroundSlash.h"
#include "Render/FrameSheet.h"

namespace vantor {

void addCommonBackdrop(Node& page) {
    addCentered(page, "common/bg_common.jpg");
    page.addChild(BackgroundSlash::createWithNonArrow());
}

void addSlateBackdrop(Node& page) {
    // The colour goes in first, so that the background picture is drawn over it.
    addVeil(page, {91, 130, 145});
    addCommonBackdrop(page);
}

Ref<Layer> addPageTitle(Node& page, std::string_view text) {
    return page.addChildAt(Config::generateCustomFont(text), {screenLeft(), S(1710)});
}

CornerPolygons CornerPolygons::addTo(Node& page) {
    const auto add = [&page](std::string_view corner, Vec2 position, Vec2 anchor) {
        return page.addChildAt(makeSprite(fmt::format("racing/bg_racing_polygon_{}.png", corner)), position, anchor);
    };
    // The values fill the fields by position, so this order has to match the fields: bottom left,
    // bottom right, top right.
    return {add("bl", {screenLeft(), 0}, Anchor::kBottomLeft), add("br", {screenRight(), 0}, Anchor::kBottomRight),
            add("tr", {screenRight(), screenTop()}, Anchor::kTopRight)};
}

void CornerPolygons::drift() const {
    // Each pair of offsets sums to zero, so a corner is back in place every two seconds.
    bob(*bottomLeft, {{20, 20}, {-20, -20}});
    bob(*bottomRight, {{-20, -20}, {20, 20}});
    bob(*topRight, {{0, -20}, {0, 20}});
}

Ref<Sprite> addStationSignal(Node& page, Vec2 position) {
    return page.addChildAt(makeSprite("wating_status/wating_status_signal_1.png"), position);
}

void runSingalAnimation(Sprite& signal) {
    const FrameSheet sheet(Config::returnPath("design_by_me/signal.plist"));
    std::vector<SpriteFrame> waves;
    for (const int number : {1, 2, 3, 4}) {
        waves.push_back(sheet.frame(fmt::format("wating_status_signal_{}.png", number)));
    }
    signal.run(repeatForever(animate(signal, waves, 0.5)));
}

}  // namespace vantor
