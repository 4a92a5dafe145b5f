#include "BackgroundCursor/BackgroundCursor.h"

#include <fmt/core.h>

namespace vantor {
namespace {

struct Place {
    Vec2 spot;
    /// How many side margins are added: 0 keeps to the left edge, 1 to the middle, 2 to the right edge.
    float margins;
};

/// One place for each of the five pictures.
using Places = std::array<Place, 5>;

constexpr Places kTop{{{{355, 1814}, 1}, {{698, 1625}, 1}, {{1078, 1748}, 1}, {{2036, 1859}, 1}, {{2624, 1527}, 1}}};
constexpr Places kSides{{{{2500, 1100}, 2}, {{2550, 300}, 2}, {{300, 100}, 0}, {{155, 500}, 0}, {{200, 1100}, 0}}};

std::vector<Ref<Sprite>> addCursors(Node& page, const Places& places) {
    std::vector<Ref<Sprite>> cursors;
    for (const auto& [spot, margins] : places) {
        const auto cursor = makeSprite(fmt::format("main_menu/main_menu_cursor_{}.png", cursors.size() + 1));
        cursors.push_back(page.addChildAt(cursor, S(spot) + Vec2{margins * Config::leftRightMargin, 0}));
    }
    return cursors;
}

}  // namespace

std::vector<Ref<Sprite>> addTopCursors(Node& page) {
    return addCursors(page, kTop);
}

BackgroundCursor::BackgroundCursor() {
    initUI();
    cursorAnimation();
}

void BackgroundCursor::initUI() {
    cursors = addTopCursors(*this);
    for (const auto& cursor : addCursors(*this, kSides)) cursors.push_back(cursor);
}

void BackgroundCursor::cursorAnimation() {
    const auto start = [this](std::initializer_list<std::size_t> numbers, std::initializer_list<Vec2> loop) {
        for (const std::size_t number : numbers) bob(*cursors[number - 1], loop);
    };
    // The fifth cursor runs two loops at once, and the tenth none.
    start({1, 8}, {{20, 20}, {-20, -20}, {-10, -10}, {10, 10}});
    start({2, 5}, {{-20, 20}, {20, -20}, {0, -20}, {0, 20}});
    start({3, 9}, {{20, -20}, {-20, 20}});
    start({4, 7}, {{20, 0}, {-20, 0}, {-20, 20}, {20, -20}});
    start({5, 6}, {{0, 20}, {0, -20}, {-10, -10}, {10, 10}});
}

}  // namespace vantor
