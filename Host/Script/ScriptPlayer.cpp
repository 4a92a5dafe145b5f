/*
 * Parses each line when it is scheduled, but runs its steps later, as the timeline reaches them.
 * `end_` is the moment at which the lines so far are over. Blank lines count too, so the numbers
 * in messages match the script's lines.
 */
#include "Script/ScriptPlayer.h"

#include <algorithm>

#include "Core/Log.h"

namespace host {
namespace {

/// A line that makes no sense fails in its turn, after the lines before it have been played.
std::vector<Step> stepsOf(std::string_view line) try { return parseLine(line); } catch (const UsageError& error) {
    return {{[error](Activity&) { throw UsageError(error); }}};
}

}  // namespace

ScriptPlayer::ScriptPlayer(Activity& activity, std::string name, BadLines badLines)
    : activity_(activity), name_(std::move(name)), badLines_(badLines) {}

void ScriptPlayer::schedule(std::string_view line, Duration arrival) {
    ++lineCount_;
    end_ = std::max(end_, arrival);
    for (Step& step : stepsOf(line)) {
        // With `end_` at 5 s, `wait 2` arriving at 3 s is over at 7 s; arriving at 9 s, it is over
        // at 11 s.
        end_ += step.pause;
        activity_.timeline().at(end_, [this, step = std::move(step), number = lineCount_] { perform(step, number); });
    }
}

void ScriptPlayer::play(std::string_view line) {
    schedule(line, activity_.timeline().now());
    activity_.timeline().advanceTo(end_);
}

void ScriptPlayer::perform(const Step& step, int lineNumber) const try {
    step.deed(activity_);
} catch (const UsageError& error) {
    const std::string message = fmt::format("{}:{}: {}", name_, lineNumber, error.what());
    if (badLines_ == BadLines::EndTheRun) throw UsageError(message);
    // Steps already scheduled still run, even those of the same line.
    engine::writeLog(message);
}

}  // namespace host
