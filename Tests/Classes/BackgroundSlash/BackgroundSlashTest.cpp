/*
 * Watches the nine moving slashes of a background: which pictures they wear, the lanes they follow
 * and where they rest once hidden. Slashes 0 to 4 rise from y -300 to 1324 and slashes 5 to 8 fall
 * the other way; `kRising` is where the two groups meet. `show` builds the page from a variant's
 * creation function and must run before `slash` looks up a child.
 */
#include <set>

#include "BackgroundSlash/BackgroundSlash.h"
#include "BackgroundSlash/SingleSlash.h"
#include "Support/GameTest.h"

namespace testing_support {
namespace {

using namespace vantor;
using testing::AllOf;
using testing::ContainsRegex;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::Not;

class Slashes : public GameTest {
protected:
    static constexpr std::size_t kRising = 5;

    void show(Ref<BackgroundSlash> (*create)()) {
        replaceScene([create] { return Scene::create(create()); });
    }
    SingleSlash& slash(std::size_t index) { return dynamic_cast<SingleSlash&>(*page<Node>().children().at(index)); }
};

TEST_F(Slashes, EachVariantKeepsToItsOwnPicturesForEachDirection) {
    struct Case {
        Ref<BackgroundSlash> (*create)();
        std::string big;
        std::string small;
        std::string fallingMark;
    };
    for (const auto& [create, big, small, fallingMark] : {
             Case{BackgroundSlash::create, "common/bg_slash_b_[3-7]", "common/bg_slash_b_[12]", "b"},
             Case{BackgroundSlash::createWithRacing, "racing/bg_slash_[1348]", "racing/bg_slash_[2567]", "b"},
             Case{BackgroundSlash::createWithNonArrow, "common/bg_slash_[1-8]", "common/bg_slash_[1-8]", ""},
         }) {
        show(create);
        std::set<std::string> seen;
        for (int pass = 0; pass < 10; ++pass) {
            // The last slash that rises and the first that falls. In the first variant the big
            // picture must match bg_slash_b_[3-7], followed by .png when rising and by b.png when
            // falling.
            for (const std::size_t index : {kRising - 1, kRising}) {
                const std::string end = (index < kRising ? "" : fallingMark) + "\\.png";
                EXPECT_THAT(slash(index).bigSprite->appearance()->name, ContainsRegex(big + end));
                EXPECT_THAT(slash(index).smallSprite2->appearance()->name, ContainsRegex(small + end));
            }
            seen.insert(slash(0).bigSprite->appearance()->name);
            wait(16);
        }
        EXPECT_GT(seen.size(), 2U) << big;
    }
}

TEST_F(Slashes, AfterItsFirstPassASlashKeepsToItsLaneAndDirection) {
    show(BackgroundSlash::create);
    wait(17);
    for (int look = 0; look < 20; ++look) {
        wait(7.3);
        for (std::size_t index = 0; index < 9; ++index) {
            const Vec2 place = slash(index).position();
            // Negative for a falling slash, so one formula serves both: at y 512 a rising one has
            // covered 812 and lies 378.5 to the right of its start, a falling one -812 and 378.5
            // to the left.
            const float covered = index < kRising ? place.y + 300 : place.y - 1324;
            EXPECT_THAT(place.y, AllOf(Ge(-300), Le(1324)));
            EXPECT_NEAR(place.x, std::trunc(slash(index).start.x) + covered * 757 / 1624, 0.1) << index;
        }
    }
}

TEST_F(Slashes, OnceHiddenTheyStayAwayAndComeToRest) {
    show(BackgroundSlash::create);
    wait(1);
    EXPECT_THAT(pictures(), Not(IsEmpty()));
    deliver([this] { page<BackgroundSlash>().hideBG(); });
    wait(0.17);
    EXPECT_THAT(pictures(), IsEmpty());

    wait(30);
    for (std::size_t index = 0; index < 9; ++index) {
        EXPECT_NEAR(slash(index).position().y, index < kRising ? 1324 : -300, 0.1) << index;
    }
}

}  // namespace
}  // namespace testing_support
