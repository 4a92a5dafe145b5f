/*
 * Runs another program without waiting for it and collects what it prints. The constructor starts
 * it with its output going to a file in memory, hasEnded polls for its exit and notes the status,
 * and result reads the file. running_ holds the process id only until the exit has been collected.
 */
#include "Desktop/ChildProgram.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Core/Log.h"

namespace host {
namespace {

std::optional<pid_t> spawn(std::vector<std::string>& words, int output, short flags) {
    // The extra element stays null, which ends the argument list as the spawn call requires.
    std::vector<char*> arguments(words.size() + 1);
    std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // File actions run in the order they were added, so the output is already copied to standard
    // output when its original descriptor is closed here along with the rest.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    // The game outlives the readers of its output, which another program need not do.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, static_cast<short>(flags | POSIX_SPAWN_SETSIGDEF));
    posix_spawnattr_setsigdefault(&attributes, &defaults);

    pid_t child = 0;
    // The error is returned and not put in errno, and a name without a slash is looked up in PATH.
    const int error = posix_spawnp(&child, arguments.front(), &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);

    if (error == 0) return child;
    engine::logLine("Cannot start {}: {}", words.front(), std::generic_category().message(error));
    return std::nullopt;
}

}  // namespace

// The output goes to a file in memory, which unlike a pipe nobody has to keep draining.
ChildProgram::ChildProgram(std::vector<std::string> words, Life life)
    : life_(life),
      output_(memfd_create("output", MFD_CLOEXEC)),
      running_(spawn(words, output_, life == Life::Independent ? POSIX_SPAWN_SETSID : 0)) {}

ChildProgram::~ChildProgram() {
    // Once hasEnded has collected the child, its id may belong to another process, so the signal
    // is sent only while running_ is set.
    if (running_ && life_ == Life::EndsWithUs) kill(*running_, SIGTERM);
    close(output_);
}

bool ChildProgram::hasEnded() {
    if (!running_) return true;
    int how = 0;
    const pid_t ended = waitpid(*running_, &how, WNOHANG);
    if (ended == 0) return false;

    // A child killed by a signal has no exit code, so status_ keeps the value it had.
    if (ended > 0 && WIFEXITED(how)) status_ = WEXITSTATUS(how);
    running_.reset();
    return true;
}

ChildProgram::Result ChildProgram::result() const {
    std::string output(PATH_MAX, '\0');  // no answer is longer than a path
    // The child writes through the same file position, so reading at an explicit offset of 0
    // leaves its place alone. A failed read gives -1, which becomes an empty output.
    output.resize(std::max<ssize_t>(pread(output_, output.data(), output.size(), 0), 0));
    if (output.ends_with('\n')) output.pop_back();
    return {status_, output};
}

}  // namespace host
