/*
 * Turns the arguments into an `Options`, or throws what was wrong with them. `describeOptions`
 * ties each option to the field it fills, so parsing writes straight into the `Options`, by way of
 * `parseSize` and `parseSeed` where a text needs converting. The data folder gets its default only
 * after parsing, when none was named; the asset folder has no option and lies beside the
 * executable.
 */
#include "Program/CommandLine.h"

#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "Core/StartupError.h"
#include "Desktop/UserFolders.h"
#include "Script/Number.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr int kLargestWindowSide = 8192;

// A side that is missing, no number or too big for an `int` counts as 0, so one range check
// refuses them all: `1280x720` passes, `1280` has no height, and `1x2x3` leaves `2x3` as its
// height.
engine::PixelSize parseSize(std::string_view text) {
    const auto side = [](std::string_view digits) { return parseNumber<int>(digits).value_or(0); };
    const auto cross = text.find('x');
    const int width = side(text.substr(0, cross));
    const int height = cross == std::string_view::npos ? 0 : side(text.substr(cross + 1));

    if (std::min(width, height) > 0 && std::max(width, height) <= kLargestWindowSide) return {width, height};
    throw UsageError(fmt::format("--size: expected WxH, each from 1 to {}, not \"{}\"", kLargestWindowSide, text));
}

std::uint64_t parseSeed(std::string_view text) {
    if (const auto seed = parseNumber<std::uint64_t>(text)) return *seed;
    throw UsageError(fmt::format("--seed: expected a whole number from 0 up, not \"{}\"", text));
}

fs::path defaultDataFolder() {
    if (const auto folder = userDataFolder()) return *folder / "vantor";
    throw engine::StartupError("cannot find a home for the data folder; name one with --data-dir");
}

void describeOptions(CLI::App& parser, Options& options) {
    engine::RuntimeOptions& runtime = options.runtime;
    const auto addPath = [&](const char* name, const char* kind, std::string& path, const char* meaning) {
        // A text returned here refuses the option. An empty path must not pass, as it would later
        // count as none given.
        parser.add_option(name, path, meaning)->type_name(kind)->check([](const std::string& text) {
            return text.empty() ? "the name is empty" : "";
        });
    };
    const auto addValue = [&](const char* name, const char* kind, auto& value, auto parse, const char* meaning) {
        // Runs during the parse and writes through a reference, so the options must outlive it.
        const auto store = [&value, parse](const std::string& text) { value = parse(text); };
        parser.add_option_function<std::string>(name, store, meaning)->type_name(kind);
    };

    addPath("--data-dir", "DIR", runtime.writableDirectory, "The writable folder (default: $XDG_DATA_HOME/vantor)");
    addValue("--size", "WxH", runtime.windowSize, parseSize, "The window's size in pixels (default: 1280x720)");
    addPath("--script", "FILE", options.script, "Read script lines from this file, pipe or serial device");
    addPath("--listen", "FILE.wav", options.recording, "Take this recording for the microphone");
    parser.add_flag("--headless", runtime.headless, "No window or sound; simulate time, and end with the script");
    addValue("--seed", "N", runtime.seed, parseSeed, "Fix the random numbers");
    parser.set_version_flag("--version", "Vantor " VANTOR_VERSION);
    parser.footer("Without --script, script lines are read from standard input.");
}

}  // namespace

std::optional<Options> parseCommandLine(int count, const char* const* arguments) {
    Options options;
    CLI::App parser("Vantor referees races and battles of toy drones.", "vantor");
    describeOptions(parser, options);
    try {
        parser.parse(count, arguments);
    } catch (const CLI::Success& request) {
        // Requests for help or version are thrown as types derived from `ParseError`, so this
        // handler must come before the one for errors.
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }

    // Found through the running executable, the assets do not depend on the working directory.
    options.runtime.assetDirectory = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    if (options.runtime.writableDirectory.empty()) options.runtime.writableDirectory = defaultDataFolder();
    return options;
}

}  // namespace host
