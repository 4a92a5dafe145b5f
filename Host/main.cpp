/*
 * Turns the command line into options, runs the program in a window or headless from a script, and
 * reports the outcome as exit status 0, 1 or 2.
 */
#include <iostream>

#include "Core/Log.h"
#include "Program/CommandLine.h"
#include "Program/Run.h"
#include "Program/StandardStreams.h"

namespace {

enum ExitStatus { kSuccess, kFailure, kBadUsage };

ExitStatus run(const host::Options& options) {
    host::LineReader script(options.script);
    host::Activity activity(options, std::cout);
    if (!options.runtime.headless) {
        host::runInWindow(activity, script);
        return kSuccess;
    }
    host::runHeadless(activity, script);
    // A headless run that met a broken asset fails even if the script reached its end; the window
    // branch returns success without asking.
    return activity.hasMetBrokenAsset() ? kFailure : kSuccess;
}

}  // namespace

int main(int count, char** arguments) try {
    host::claimStandardStreams();
    const auto options = host::parseCommandLine(count, arguments);
    return options ? run(*options) : kSuccess;
} catch (const host::UsageError& error) {
    engine::writeLog(error.what());
    return kBadUsage;
} catch (const std::exception& error) {
    engine::logLine("vantor: {}", error.what());
    return kFailure;
}
