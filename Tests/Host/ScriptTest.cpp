/*
 * Plays script text inside the test process and checks what comes of it: commands, touches, typed
 * text, dumped lines and the time on the Director's clock. Most tests call listen or probe first
 * and then hand a whole script to play. The two on bad lines drive a ScriptPlayer directly, one to
 * catch the error of each line, the other to see errors logged while the script goes on.
 */
#include <limits>

#include "Host/HostTest.h"
#include "Render/Label.h"
#include "Render/Sprite.h"
#include "Script/LineReader.h"
#include "Widgets/EditBox.h"

namespace testing_support {
namespace {

using namespace testing;
using Script = HostTest;

// Scripts and dumps name a picture without the "images_iphone/" that picture() puts before it.
constexpr auto kPicture = "profile/btn_top_ok.png";

auto picture() {
    return Sprite::create(std::string("images_iphone/") + kPicture);
}

TEST_F(Script, CommandsComeInOrderAtTheExactTime) {
    listen();
    play("# a race\n84\n\nwait 12.34\n  1 0x33\t010  # three at once\nwait 0.001\n-2147483648 +2147483647 0xFFFFFFFF");

    using Limits = std::numeric_limits<int>;
    // 0x33 is 51, 010 is decimal ten and not octal, and 0xFFFFFFFF wraps to -1.
    EXPECT_THAT(heard.commands, ElementsAre(84, 1, 51, 10, Limits::min(), Limits::max(), -1));
    EXPECT_THAT(heard.commandTimes, Pointwise(DoubleEq(), {0.0, 12.34, 12.34, 12.34, 12.341, 12.341, 12.341}));
}

TEST_F(Script, ABadLineSaysWhatIsWrongAndDoesNothing) {
    // 2147483648 and 0x100000000 are each one past the largest value accepted in their notation.
    // "%s{}" must come back unchanged, so a name is never used as a format. In "photo # none" the
    // comment leaves no file name.
    const std::pair<const char*, const char*> cases[] = {
        {"fly 3", "unknown word \"fly\""},
        {"1 2 x", "expected a 32-bit integer, not \"x\""},
        {"2147483648", "32-bit integer"},
        {"0x100000000", "32-bit integer"},
        {"+-5", "32-bit integer"},
        {"1.5", "32-bit integer"},
        {"wait", "expected a number of seconds"},
        {"wait -1", "not \"-1\""},
        {"wait nan", "not \"nan\""},
        {"wait inf", "not \"inf\""},
        {"wait 1 2", "expected the end of the line, not \"2\""},
        {"tap 5", "expected a coordinate"},
        {"tap 5 1e99", "expected a coordinate"},
        {"tap \"open", "closing quote"},
        {"tap %s{}.png", "ProbePage shows no \"%s{}.png\""},
        {"drag 1 2 3 4", "expected a number of seconds"},
        {"type Ada", "no edit box is open"},
        {"back now", "the end of the line"},
        {"photo # none", "expected a file"},
        {"permission maybe", "\"granted\" or \"denied\""},
        {"shot /proc/none/shot.png", "cannot save"},
    };
    listen();
    // One player takes all the cases, so its line number must rise by one even after a line that
    // failed.
    host::ScriptPlayer player(activity(), "race.txt");
    for (int number = 1; const auto& [line, complaint] : cases) {
        const auto message = AllOf(StartsWith(fmt::format("race.txt:{}: ", number++)), HasSubstr(complaint));
        EXPECT_THAT(([&, line = line] { player.play(line); }), ThrowsMessage<host::UsageError>(message)) << line;
    }
    // "1 2 x" begins with two good numbers, yet neither is sent: a line is checked whole before it
    // acts.
    EXPECT_THAT(heard.commands, IsEmpty());
    EXPECT_THAT(heard.touches, IsEmpty());
    EXPECT_EQ(Director::instance().now(), Duration::zero());
    EXPECT_FALSE(hasEnded());
}

TEST_F(Script, ALineOverTheLongestIsOneBadLineAndThoseAfterItKeepTheirNumbers) {
    const std::string longest(host::kLongestLine, '#');
    const std::string path =
        data.write("race.txt", fmt::format("\uFEFF{0}\n1\n{0}\n2\n{0}#\n3\n{0}{0}{0}\r\nfly\n4", longest));
    listen();
    host::LineReader script(path);
    // Here a bad line is logged instead of thrown, so the loop goes on to the next.
    host::ScriptPlayer player(activity(), "race.txt", host::ScriptPlayer::BadLines::AreSkipped);
    while (const auto line = script.next()) player.play(*line);

    EXPECT_THAT(heard.commands, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(log.lines(), Contains(StartsWith("race.txt:")).Times(4));
    EXPECT_THAT(log.lines(),
                IsSupersetOf({"race.txt:1: the line is longer than 1 MiB", "race.txt:5: the line is longer than 1 MiB",
                              "race.txt:7: the line is longer than 1 MiB", "race.txt:8: unknown word \"fly\""}));
}

TEST_F(Script, ATapByNameLandsOnTheTopMostThatIsShown) {
    ProbePage& page = probe();
    // Of three equal pictures the one at order 2 is hidden, so the tap must choose order 1 over
    // the one added later without an order.
    page.addChildAt(picture(), {200, 200}, 1);
    page.addChildAt(picture(), {100, 100});
    page.addChildAt(picture(), {300, 300}, 2)->setVisible(false);
    page.addChildAt(Label::createWithSystemFont("\"No\", #1\nLEFT", 20), {400, 500});

    // The last quote closes the text: the quotes and the # inside belong to it, and \n stands for
    // its line break.
    play(fmt::format("tap {}  # the picture\n{}\ntap 1.5 -2", kPicture, R"(tap ""No", #1\nLEFT" # the text)"));

    // Each tap makes two touches, so the three taps begin at 0, 2 and 4.
    ASSERT_THAT(heard.touches, SizeIs(6));
    EXPECT_EQ(heard.touches[0], (Vec2{200, 200}));
    EXPECT_LT((heard.touches[2] - Vec2{400, 500}).length(), 0.01);
    EXPECT_EQ(heard.touches[4], (Vec2{1.5, -2}));
}

TEST_F(Script, ADragMovesEvenlyAndTakesItsTime) {
    probe();
    play("drag 0 30 90 0 0.11");
    // Three equal moves of 30 across and -10 down the other axis, then a last touch where the drag
    // ends.
    EXPECT_THAT(heard.touches, ElementsAre(Vec2{0, 30}, Vec2{30, 20}, Vec2{60, 10}, Vec2{90, 0}, Vec2{90, 0}));
    EXPECT_EQ(Director::instance().now(), toDuration(0.11));
}

TEST_F(Script, TheRestOfTheLineIsTypedAsItStands) {
    const auto box = probe().addChild(EditBox::create({400, 50}, "", 20, kWhite));
    box->beginEditing();
    // The first space ends the word "type"; the second is already text, as are the #, the quotes
    // and the space at the end.
    play("type  Ada #1 \"飞\" ");
    EXPECT_EQ(box->text(), " Ada #1 \"飞\" ");
}

TEST_F(Script, TimeInTheBackgroundPassesUnnoticed) {
    listen();
    // The 60 seconds do not count, so the second command comes at 1 + 2 = 3. The first is still
    // heard, though sent in the background.
    play("wait 1\nbackground\nwait 60\n1\nforeground\nwait 2\n2");
    EXPECT_THAT(heard.commandTimes, ElementsAre(1, 3));
}

TEST_F(Script, ADumpListsWhatIsShownAndWhatKeepsSounding) {
    constexpr auto kMusic = "sound/bg/electronic-hard-rock_16bit 44hz MONO.mp3";
    constexpr auto kEffect = "sound/short-soundeffect/PULSATING SPACEFLUTTER_16bit 44hz MONO.mp3";
    ProbePage& page = probe();
    // Order 1 puts the label after the picture in the dump, although it was added first.
    page.addChildAt(Label::createWithSystemFont("TIME\nLEFT", 20), {100, 100}, 1);
    page.addChildAt(picture(), {100, 100});
    // Lies outside the view, so the dump must list the picture only once.
    page.addChildAt(picture(), {-500, 100});
    Audio& audio = Audio::instance();
    audio.playMusic(kMusic);
    audio.setMusicVolume(0.2f);
    // Played once and not looped, so it must be absent from the dump; the looping one below is
    // listed.
    audio.playEffect(kEffect);
    audio.playEffect(kEffect, /*loop=*/true);

    play("dump");
    EXPECT_THAT(printed(), ElementsAre("page ProbePage", fmt::format("picture {}", kPicture), "text TIME\\nLEFT",
                                       fmt::format("music 0.2 {}", kMusic), fmt::format("loop {}", kEffect), "end"));
}

}  // namespace
}  // namespace testing_support
