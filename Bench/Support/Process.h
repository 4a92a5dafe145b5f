#pragma once

#include <cstdio>
#include <string>

#include <sys/types.h>

#include "Support/TemporaryFolder.h"

namespace bench {

/// A number from a process's status file, such as "VmRSS"; where it counts events, those of the main thread.
double statusOf(pid_t process, const std::string& field);

/// The real program in its window, with an empty data folder. It is ended with this object.
class RunningProgram {
public:
    explicit RunningProgram(const std::string& script);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    pid_t id() const { return id_; }
    /// Returns when the script has reached its next `dump`; throws if the program ends first.
    void awaitDump();
    /// Of all its threads so far.
    double processorMilliseconds() const;

private:
    std::string readLine();

    testing_support::TemporaryFolder data_;
    std::FILE* output_;
    pid_t id_;
};

}  // namespace bench
