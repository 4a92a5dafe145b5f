/*
 * Drives the list of players and the pages above it as a user would, over rows put into the
 * database beforehand. Tests store players, open the list, tap or drag, and compare the names from
 * top to bottom or the pictures on screen. Some reach the list from check-in instead, where it
 * serves to pick a player for a drone.
 */
#include <filesystem>
#include <set>

#include <sys/stat.h>

#include "Natives.h"
#include "SetupProfile/PlayerRow.h"
#include "Support/ProfileTest.h"

namespace testing_support {
namespace {

using namespace testing;
using namespace vantor;

constexpr auto kSort = "profile/btn_top_az.png";
constexpr auto kMore = "profile/profile_list_r_more.png";
constexpr auto kAdd = "check_in/checkin_list_btn_add.png";

// Walks the whole tree below the node, the node included. The set holds addresses, so a row that
// is reused for another player counts once.
void collectRows(const Node& node, std::set<const Node*>& rows) {
    if (dynamic_cast<const PlayerRow*>(&node) != nullptr) rows.insert(&node);
    for (const auto& child : node.children()) collectRows(*child, rows);
}

class PlayerList : public ProfileTest {
protected:
    static std::string hexOf(std::string_view text) {
        std::string hex;
        // Without the cast a byte above 7F could count as negative and come out with a minus sign
        // instead of two digits.
        for (const char letter : text) hex += fmt::format("{:02X}", static_cast<unsigned char>(letter));
        return hex;
    }

    /// The names in view, from the top.
    Names rows() {
        Names names = texts();
        // Sorts by position on screen, where y grows upwards, as texts does not promise that
        // order. Boxes are looked up by name, so the names in view must differ.
        std::ranges::sort(names, std::greater(), [this](const auto& name) { return boxOf(name).top(); });
        return names;
    }
};

TEST_F(PlayerList, AToZIgnoresCaseAndPutsANameBeforeTheLongerOnesItBegins) {
    struct Case {
        Names stored, sorted;
    };
    // In the last case the names that begin with a letter outside ASCII come after both plain
    // ones, and the accented one before the Chinese one.
    for (const auto& [stored, sorted] : {
             Case{{}, {}},
             Case{{"carl", "Bob", "adam"}, {"adam", "Bob", "carl"}},
             Case{{"Alb", "Al", "Alan"}, {"Al", "Alan", "Alb"}},
             Case{{"小明", "Émile", "zoe", "Zo"}, {"Zo", "zoe", "Émile", "小明"}},
         }) {
        sql("DELETE FROM player");
        storePlayers(stored);
        openList();
        // Before the button is tapped the list keeps the order in which the players were stored.
        EXPECT_EQ(rows(), stored);
        tap(kSort);
        EXPECT_EQ(rows(), sorted);
        back();
    }
}

TEST_F(PlayerList, FollowsWhatIsCreatedEditedAndDeletedAboveIt) {
    storePlayers({"Cy", "Bo", "Al"});
    openList();
    tap(kSort);

    tap("profile/btn_top_new_profile.png");
    enter(kNameFrame, "Zed");
    tap(kOk);
    // A new player goes on top, even though the list was sorted, and the others stay as they were.
    EXPECT_THAT(rows(), ElementsAre("Zed", "Al", "Bo", "Cy"));

    // The second row, which is Al's.
    tap(boxesOf(kMore)[1].center());
    tap("profile/btn_top_edit_profile.png");
    enter(kNameFrame, "Yan");
    tap(kOk);
    EXPECT_THAT(texts(), ElementsAre("Yan"));
    tap(kBack);
    // The renamed player keeps its row: Yan stands where Al was and is not sorted in again.
    EXPECT_THAT(rows(), ElementsAre("Zed", "Yan", "Bo", "Cy"));

    tap("Bo");
    tap("profile/btn_top_edit_profile.png");
    tap("profile/btn_new_profile_remove.png");
    tap(kOk);
    // Deleting leads straight back to the list, past the page of the deleted player, and a single
    // step back from there reaches Home.
    EXPECT_THAT(rows(), ElementsAre("Cy", "Yan", "Zed"));
    tap(kBack);
    EXPECT_EQ(pageName(), "Home");
}

TEST_F(PlayerList, APhotoWhoseFileHasGoneGivesWayToTheDefault) {
    storePlayers({"Ada"});
    sql("UPDATE player SET head_image = 'gone.png'");
    openList();
    EXPECT_EQ(boxOf("head_image/head_image_profile_list.png").size, (Size{118, 118}));
}

TEST_F(PlayerList, APhotoThatIsNoPlainFileOrNoPictureShowsNoneAndHangsNothing) {
    constexpr auto kDefault = "head_image/head_image_profile_list.png";
    // Real pictures, placed where the names below would lead if they were followed. If one were
    // loaded, it would show in place of the default.
    writePicture("photo.png", {480, 480}, kRed, kRed);
    writePicture("head_image_crop/sub/a.png", {480, 480}, kRed, kRed);
    writePicture("head_image_crop/a.png", {480, 480}, kRed, kRed);
    // Opening a pipe for reading blocks until somebody writes to it, and nobody does here. The
    // link to /dev/zero further down has no end to read to.
    mkfifo((data / "pipe").c_str(), 0600);
    mkfifo(cropPath("pipe.png").c_str(), 0600);
    std::filesystem::create_directory(cropPath("folder.png"));
    std::filesystem::create_symlink("/dev/zero", cropPath("zero.png"));
    data.write("head_image_crop/noise.png", "\x89PMG\r\n\x1A\n\xFF\xD8\xFF noise");

    struct Case {
        // A view with an explicit length, because one name contains a zero byte; cut off there, it
        // would name a picture that exists.
        std::string_view name;
        bool isPlain;
    };
    const std::array cases{
        Case{"../photo.png", false},  Case{"../pipe", false}, Case{"sub/a.png", false}, Case{"/a.png", false},
        Case{{"a.png\0x", 7}, false}, Case{".", false},       Case{"..", false},        Case{"pipe.png", true},
        Case{"folder.png", true},     Case{"zero.png", true}, Case{"noise.png", true},
    };
    for (const auto& [name, isPlain] : cases) {
        SCOPED_TRACE(hexOf(name));
        sql("DELETE FROM player");
        storePlayers({"Ada"});
        // Written as hexadecimal, so that the zero byte and the other characters reach the column
        // unchanged.
        sql("UPDATE player SET head_image = CAST(X'" + hexOf(name) + "' AS TEXT)");
        openList();
        wait(1);
        EXPECT_EQ(boxOf(kDefault).size, (Size{118, 118}));
        EXPECT_THAT(pictures(), Each(Not(StartsWith(data.path()))));
        back();
    }
    EXPECT_EQ(pageName(), "Home");
    // One log line for each name that is not plain. The plain ones are turned down for what lies
    // behind them, without this message.
    EXPECT_EQ(log.count("that is not a plain file name"), std::ranges::count(cases, false, &Case::isPlain));
}

TEST_F(PlayerList, AThousandPlayersScrollThroughAFewRows) {
    sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
        "INSERT INTO player (name, create_at, head_image, slogan) SELECT 'No. ' || i, '', '', '' FROM n");
    openList();

    std::set<const Node*> built;
    // Flicks towards the end of the list and gives up after 100, so that a list that does not
    // scroll fails the test instead of running on.
    for (int flick = 0; flick < 100 && !shows("No. 1000"); ++flick) {
        drag({600, 100}, {600, 800}, 0.1);
        wait(1);
        collectRows(page<Node>(), built);
    }
    wait(2);
    // Counts the row objects met on the way, not the players shown: the few in view have to be
    // reused for all thousand.
    EXPECT_LE(built.size(), 7U);

    // A row that has shown many players leads to the one it shows now.
    const Rect last = boxOf("No. 1000");
    // The button's picture appears in several rows, so its x is combined with the y of the wanted
    // name.
    tap(Vec2{boxOf(kMore).center().x, last.center().y});
    EXPECT_THAT(texts(), ElementsAre("No. 1000"));
    back();

    tap("profile/btn_top_new_profile.png");
    enter(kNameFrame, "Newest");
    tap(kOk);
    wait(0.1);
    // The list was scrolled to its end, and the new player has to be in view at the top all the
    // same.
    EXPECT_EQ(rows().front(), "Newest");
}

TEST_F(PlayerList, APickedPlayerTakesTheRowItWasOpenedForButNeverTwo) {
    storePlayers({"Ada", "Bo"});
    reachCheckIn(Station::kRaceMode, {3, 5});

    // The second button belongs to drone 5. While a player is being picked, the rows offer no way
    // to the profile pages.
    tap(boxesOf(kAdd)[1].center());
    EXPECT_FALSE(shows(kMore));
    // Another drone checks in while the list is open. The player must still go to drone 5 and not
    // to the newest row.
    send({7});
    tap("Bo");
    EXPECT_THAT(texts(), ElementsAre("3", "Add/Select profile", "5", "Bo", "7", "Add/Select profile"));

    tap(kAdd);
    // Bo already flies drone 5, so drone 3 stays without a player and a message says why.
    tap("Bo");
    EXPECT_EQ(pageName(), "CheckIn");
    EXPECT_TRUE(shows("The player is already exist."));
    EXPECT_THAT(texts(), Contains("Bo").Times(1));
}

TEST_F(PlayerList, AGameThatStartsWhileAProfileIsBeingMadeLeavesNothingListening) {
    reachCheckIn(Station::kRaceMode, {1});
    tap(kAdd);
    tap("profile/btn_top_new_profile.png");
    pickPhoto("a.png");
    tap(kSave);

    // The race replaces the pages while the photo is still being handled, so whoever waited for
    // the picker is gone.
    send({Station::kStartIn1});
    // A late answer from the picker, which must find no listener left; the race has to stay in
    // view and undisturbed.
    deliver([] { ImagePickerDelegateAndroid_didFinishPickingImage("a.png"); });
    wait(1);
    EXPECT_EQ(pageName(), "Racing");
}

}  // namespace
}  // namespace testing_support
