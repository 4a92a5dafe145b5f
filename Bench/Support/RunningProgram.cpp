/*
 * Starts the built program through a shell pipe and reads its standard output line by line. The
 * first line is the process id, which the constructor takes before `awaitDump` reads on; the id
 * then serves both the processor time queries and the signal that ends the program.
 */
#include "Support/RunningProgram.h"

#include <array>
#include <csignal>
#include <ctime>
#include <stdexcept>

#include <fmt/core.h>

#include "Support/ShownGame.h"

namespace bench {
namespace {

/// The shell tells its process id, and then becomes the program.
std::string commandFor(const std::string& dataFolder, const std::string& scriptFile) {
    return fmt::format("echo $$; exec '{}/vantor' --size {}x{} --data-dir '{}' --script '{}' 2>/dev/null",
                       VANTOR_BUILD_DIR, ShownGame::kWindow.width, ShownGame::kWindow.height, dataFolder, scriptFile);
}

}  // namespace

// The reference is bound before the folder exists, but the other constructor creates `data_` ahead
// of `output_`, in the order of their declaration, so the path is read from a finished folder.
RunningProgram::RunningProgram(const std::string& script) : RunningProgram(script, data_) {}

RunningProgram::RunningProgram(const std::string& script, const testing_support::TemporaryFolder& data)
    : output_(popen(commandFor(data.path(), data.write("script", script)).c_str(), "r")), id_(std::stoi(readLine())) {}

RunningProgram::~RunningProgram() {
    // The exec kept the shell's process id, so the signal reaches the program itself. Then pclose
    // waits for it to exit.
    kill(id_, SIGTERM);
    pclose(output_);
}

void RunningProgram::awaitDump() {
    while (readLine() != "end\n") {
    }
}

double RunningProgram::millisecondsOfMainThread() const {
    // The first field is the time on the processor in nanoseconds, and stod stops at the space
    // behind it: 2500000 gives 2.5.
    return std::stod(testing_support::readFile(fmt::format("/proc/{}/schedstat", id_))) / 1e6;
}

double RunningProgram::millisecondsOfAllThreads() const {
    clockid_t clock = 0;
    timespec used{};
    if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("cannot read the program's processor time");
    }
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

std::string RunningProgram::readLine() {
    std::array<char, 1024> line{};
    if (!output_ || !std::fgets(line.data(), line.size(), output_)) throw std::runtime_error("the program ended early");
    return line.data();
}

}  // namespace bench
