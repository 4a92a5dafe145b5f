#include "Program/Run.h"

#include <algorithm>
#include <csignal>
#include <thread>

#include "Platform/WindowEvents.h"
#include "Script/ScriptPlayer.h"

namespace host {
namespace {

using namespace engine;

ScriptPlayer playerOf(const LineReader& script, Activity& activity) {
    using enum ScriptPlayer::BadLines;
    return {activity, script.name(), script.isTerminal() ? AreSkipped : EndTheRun};
}

/// Stamps the lines on a thread of its own, so that no frame delays a stamp and no line is waited for.
std::jthread followScript(LineReader& script, ScriptPlayer& player, const WallClock& clock) {
    // Started with `&`, the program would otherwise be stopped for reading its terminal.
    std::signal(SIGTTIN, SIG_IGN);

    return std::jthread([&](const std::stop_token& stop) {
        const std::stop_callback onStop(stop, [&] { script.interrupt(); });
        while (const auto line = script.next()) {
            const Duration arrival = clock.now();
            player.schedule(*line, arrival);
            // Lines that came together share their stamp, which keeps the waits between them exact.
            while (script.holdsLine()) player.schedule(*script.next(), arrival);
            interruptEventWait();
        }
    });
}

void runFrames(Activity& activity) {
    Director& director = Director::instance();
    Timeline& timeline = activity.timeline();
    const WallClock& clock = activity.clock();
    const Duration interval = director.animationInterval();

    for (Duration nextFrame{}; !director.hasEnded();) {
        const Duration wakeUp = std::clamp(timeline.nextStamp(), {}, director.isAnimating() ? nextFrame : kNever);
        waitForWindowEvent(wakeUp - clock.now());

        // Time first: a touch then meets the present, and a return from the background has nothing to make up.
        const Duration now = clock.now();
        timeline.advanceTo(now);
        dispatchWindowEvents(activity.runtime());

        if (now >= nextFrame && director.isAnimating() && !director.hasEnded()) {
            director.drawFrame();
            nextFrame = (now / interval + 1) * interval;
        }
    }
}

}  // namespace

void runHeadless(Activity& activity, LineReader& script) {
    ScriptPlayer player = playerOf(script, activity);
    while (!Director::instance().hasEnded()) {
        const auto line = script.next();
        if (!line) return;
        player.play(*line);
    }
}

void runInWindow(Activity& activity, LineReader& script) {
    ScriptPlayer player = playerOf(script, activity);
    std::jthread follower;
    if (script.isPlainFile()) {
        while (const auto line = script.next()) player.schedule(*line, Duration::zero());
    } else {
        follower = followScript(script, player, activity.clock());
    }
    runFrames(activity);
}

}  // namespace host
