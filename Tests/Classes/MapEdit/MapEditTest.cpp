/*
 * Checks the point-in-polygon test with points on edges, on corners and level with corners, where
 * counting crossings easily goes wrong. It calls the static function directly and needs no running
 * app.
 */
#include <vector>

#include "MapEdit/MapEdit.h"
#include "Support/GameTest.h"

namespace testing_support {
namespace {

using namespace vantor;
using testing::PrintToString;

TEST(Polygon, EdgesAreInsideAndARayThroughACornerCountsRight) {
    const std::vector<Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // The left edge passes through (2, 4), so that point is inside, while at height 4.1 the edge
    // is at 2.05 and the point is out.
    const std::vector<Vec2> triangle{{0, 0}, {10, 0}, {5, 10}};
    // Points level with a corner send their ray through it, where two edges meet and could be
    // counted twice.
    const std::vector<Vec2> diamond{{5, 0}, {10, 5}, {5, 10}, {0, 5}};
    const std::vector<Vec2> notched{{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}};
    struct Case {
        std::vector<Vec2> corners;
        Vec2 point;
        bool isInside;
    };
    const std::vector<Case> cases{
        {square, {5, 5}, true},     {square, {15, 5}, false},  {square, {-1, 5}, false},
        {square, {10, 5}, true},    {square, {0, 0}, true},    {square, {5, 10.00001f}, false},
        {triangle, {2, 10}, false}, {triangle, {2, 4}, true},  {triangle, {2, 4.1f}, false},
        {diamond, {5, 5}, true},    {diamond, {-1, 5}, false}, {diamond, {1, 0}, false},
        {notched, {2, 5}, true},    {notched, {5, 8}, false},  {{}, {0, 0}, false},
    };
    const CapturedLog log;
    for (const auto& [corners, point, isInside] : cases) {
        EXPECT_EQ(MapEdit::pointInPolygon(corners, point), isInside)
            << PrintToString(point) << " in " << PrintToString(corners);
    }
    // Each hit logs one line and a miss none, so the cases above must leave 6.
    EXPECT_EQ(log.count("----touch in polygon"), std::ranges::count(cases, true, &Case::isInside));
}

}  // namespace
}  // namespace testing_support
