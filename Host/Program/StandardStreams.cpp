#include "Program/StandardStreams.h"

#include <cstdio>
#include <exception>
#include <initializer_list>

#include <fcntl.h>
#include <unistd.h>

namespace host {
namespace {

constexpr auto kNowhere = "/dev/null";

/// A closed stream's number would go to the next file opened, and a dump or the log would be written into that file.
void fillClosedStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) < 0) open(kNowhere, O_RDWR);
    }
}

/// The sound system and the decoders print their troubles on `stderr`, which the engine logs in one line of its own.
/// Only the C stream is turned away: the descriptor stays, for the log and for the report of a crash.
void silenceLibraries() {
    static std::FILE* const original = stderr;
    static const std::terminate_handler report = std::set_terminate([] {
        stderr = original;
        report();
    });
    if (std::FILE* nowhere = std::fopen(kNowhere, "we")) stderr = nowhere;
}

}  // namespace

void claimStandardStreams() {
    fillClosedStreams();
    silenceLibraries();
}

}  // namespace host
