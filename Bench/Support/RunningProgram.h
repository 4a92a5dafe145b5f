#pragma once

#include <cstdio>
#include <string>

#include <sys/types.h>

#include "Support/TemporaryFolder.h"

namespace bench {

/// The real program in its window, with an empty data folder or with one that outlives it. It is ended with this
/// object.
class RunningProgram {
public:
    explicit RunningProgram(const std::string& script);
    RunningProgram(const std::string& script, const testing_support::TemporaryFolder& data);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    /// Returns when the script has reached its next `dump`; throws if the program ends first.
    void awaitDump();
    /// The processor time used so far.
    double millisecondsOfMainThread() const;
    double millisecondsOfAllThreads() const;

private:
    std::string readLine();

    testing_support::TemporaryFolder data_;
    std::FILE* output_;
    pid_t id_;
};

}  // namespace bench
