#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace host {

/// Another program, started without a shell. It reads nothing, and what it says never reaches the game's log.
class ChildProgram {
public:
    /// A dialog is closed with this object; a browser is left to the user.
    enum class Life { EndsWithUs, Independent };

    struct Result {
        static constexpr int kDidNotFinish = -1;

        /// `kDidNotFinish` if the program could not be started, which is logged, or was killed.
        int status = kDidNotFinish;
        /// Without the last line break.
        std::string output;
    };

    /// The first word is looked up in PATH.
    ChildProgram(std::vector<std::string> words, Life life);
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    /// Does not wait.
    bool hasEnded();
    Result result() const;

private:
    Life life_;
    int output_;
    std::optional<pid_t> running_;
    int status_ = Result::kDidNotFinish;
};

}  // namespace host
