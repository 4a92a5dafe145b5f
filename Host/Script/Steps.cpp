/*
 * Turns one script line into steps: a line of numbers becomes station commands, and any other line
 * starts with a verb whose parser is looked up in a table. Parsers read all their words at once,
 * so a malformed line fails before any of it is played. The deeds run later on the timeline, so
 * they hold copies of what they need and look at the screen only then.
 */
#include "Script/Steps.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>

#include <fmt/core.h>

#include "Activity/Activity.h"
#include "Core/Text.h"
#include "Script/Screen.h"
#include "Script/Words.h"

namespace host {
namespace {

using namespace engine;
using Steps = std::vector<Step>;

/// Neither the mouse nor a real finger has this id.
constexpr int kFinger = -2;

// Both touches fall in the same moment; no time passes on the timeline between them.
void tapAt(Vec2 point) {
    Input::instance().touchBegan(kFinger, point);
    Input::instance().touchEnded(kFinger, point);
}

void tapOn(const std::string& name) {
    // The search waits until the step runs, so the name may belong to something that an earlier
    // line brings up.
    const auto shown = findTopMost(name);
    if (!shown) throw UsageError(fmt::format("{} shows no \"{}\"", runningPageName(), onOneLine(name)));
    tapAt(shown->box.center());
}

Steps atOnce(std::function<void(Activity&)> deed) {
    return {{std::move(deed)}};
}

Steps parseCommands(Words& words) {
    // The steps have no pauses: `1 2 0x10` delivers three commands, in that order, at one moment.
    Steps steps;
    while (!words.isAtEnd()) steps.push_back({[command = words.command()](Activity&) { deliverCommand(command); }});
    return steps;
}

Steps parseWait(Words& words) {
    // The pause comes before the empty deed and is the wait itself; it pushes back whatever is
    // scheduled next.
    return {{[](Activity&) {}, words.seconds()}};
}

Steps parseTap(Words& words) {
    // `tap 10 20` is a point, but `tap 2/ok.png` is a picture because of its slash. A name without
    // a slash that starts like a number needs quotes.
    if (words.isAtNumber()) return atOnce([point = words.point()](Activity&) { tapAt(point); });
    return atOnce([name = words.name("a point, a picture or a quoted text")](Activity&) { tapOn(name); });
}

/// The finger moves evenly, once a frame.
Steps parseDrag(Words& words) {
    constexpr std::int64_t kMostMoves = 10'000;
    const Vec2 from = words.point();
    const Vec2 to = words.point();
    const Duration length = words.seconds();
    // At least one move, so that a drag of 0 seconds still reaches its end and nothing is divided
    // by zero. Beyond the upper limit the moves lie more than a frame apart, which bounds the
    // number of steps.
    const auto moves = std::clamp<std::int64_t>(length / toDuration(frames(1)), 1, kMostMoves);

    Steps steps = atOnce([from](Activity&) { Input::instance().touchBegan(kFinger, from); });
    for (std::int64_t move = 1; move <= moves; ++move) {
        const Vec2 point = from + (to - from) * static_cast<float>(move) / static_cast<float>(moves);
        // Each pause is the difference of two rounded moments, so rounding errors do not add up:
        // 10 units in 3 moves give 3, 3 and 4, not three times 3.
        steps.push_back({[point](Activity&) { Input::instance().touchMoved(kFinger, point); },
                         length * move / moves - length * (move - 1) / moves});
    }
    steps.push_back({[to](Activity&) { Input::instance().touchEnded(kFinger, to); }});
    return steps;
}

Steps parseType(Words& words) {
    return atOnce([text = words.rest()](Activity&) {
        if (!Input::instance().typeText(text)) throw UsageError("no edit box is open");
    });
}

Steps parseBack(Words& /*words*/) {
    return atOnce([](Activity&) { Input::instance().keyReleased(KeyCode::Back); });
}

Steps parsePhoto(Words& words) {
    return atOnce([file = words.name("a file")](Activity& activity) { activity.photoPicker().prepare(file); });
}

Steps parsePermission(Words& words) {
    const std::string_view status = words.isAtEnd() ? "" : words.word("");
    if (status != "granted" && status != "denied") throw UsageError("a permission is \"granted\" or \"denied\"");
    // The deed keeps a bool because `status` only points into the line, which may be gone when the
    // step runs.
    return atOnce([granted = status == "granted"](Activity& activity) { activity.permission().dictate(granted); });
}

Steps parseBackground(Words& /*words*/) {
    return atOnce([](Activity& activity) { activity.runtime().enterBackground(); });
}

Steps parseForeground(Words& /*words*/) {
    return atOnce([](Activity& activity) { activity.runtime().enterForeground(); });
}

Steps parseShot(Words& words) {
    return atOnce([file = words.name("a file")](Activity&) {
        // A relative name is resolved against the directory that is current when the step runs; an
        // absolute one replaces it.
        if (!Director::instance().captureFrame().savePng(std::filesystem::current_path() / file)) {
            throw UsageError(fmt::format("cannot save {}", onOneLine(file)));
        }
    });
}

Steps parseDump(Words& /*words*/) {
    return atOnce([](Activity& activity) { activity.output() << dump() << std::flush; });
}

const std::map<std::string_view, Steps (*)(Words&)> kVerbs{
    {"wait", parseWait},
    {"tap", parseTap},
    {"drag", parseDrag},
    {"type", parseType},
    {"back", parseBack},
    {"photo", parsePhoto},
    {"permission", parsePermission},
    {"background", parseBackground},
    {"foreground", parseForeground},
    {"shot", parseShot},
    {"dump", parseDump},
};

}  // namespace

Steps parseLine(std::string_view line) {
    if (line.size() > kLongestLine) throw UsageError("the line is longer than 1 MiB");
    Words words(line);
    if (words.isAtEnd() || words.isAtNumber()) return parseCommands(words);

    const std::string_view verb = words.word("");
    const auto found = kVerbs.find(verb);
    if (found == kVerbs.end()) throw UsageError(fmt::format("unknown word \"{}\"", onOneLine(verb)));
    Steps steps = found->second(words);
    // Catches what the verb's parser left over, as in `wait 2 3`, so a parser must take every word
    // it accepts and need not check for more.
    words.expectEnd();
    return steps;
}

}  // namespace host
