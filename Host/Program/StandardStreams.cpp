#include "Program/StandardStreams.h"

#include <csignal>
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

/// A reader of the log or of the dumps that goes away must not end the game, and the race in it. What it would have
/// read is dropped: a write to a pipe that nobody reads fails, and the game plays on.
void outliveReaders() {
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace

void claimStandardStreams() {
    fillClosedStreams();
    silenceLibraries();
    outliveReaders();
}

}  // namespace host
