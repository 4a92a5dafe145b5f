#pragma once

#include <sqlite3.h>

namespace testing_support {

/// Stands between SQLite and the disk for every database that is opened while it lives, and that must be closed before
/// it goes. It counts the steps that change a file (a write, a sync, a truncation, a deletion) and can spoil one.
class FaultyDisk {
public:
    enum class Fault {
        None,
        Hiccup,     ///< the step fails, and the later ones work
        Full,       ///< the step fails, and so does every later write
        Breakdown,  ///< the step fails, and so does every later one
        Kill,       ///< the process is killed
    };

    struct Plan {
        Fault fault = Fault::None;
        int step = 0;
        /// How much of the spoilt step is still done. Only a write can be done in part.
        int percentDone = 0;
    };

    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    /// Counts the steps from 0 again.
    void follow(const Plan& plan);
    int steps() const { return steps_; }
    /// Makes every mapping of a journal's index fail with this code, as where files cannot be mapped for sharing, and
    /// with this error of the system's, as `ENOSPC` where the disk has no room to grow the index; with SQLITE_OK they
    /// are mapped again.
    void refuseIndex(int error, int systemError = 0) {
        indexError_ = error;
        indexSystemError_ = systemError;
    }

private:
    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);
    static int remove(sqlite3_vfs* vfs, const char* name, int syncsFolder);
    static int write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset);
    static int truncate(sqlite3_file* file, sqlite3_int64 size);
    static int sync(sqlite3_file* file, int flags);
    static int mapIndex(sqlite3_file* file, int region, int size, int isWrite, void volatile** memory);

    /// `work` takes the percentage to do; `error` is what a spoilt step of this kind answers.
    int step(int error, const auto& work);
    int wholeStep(int error, const auto& work);

    static inline FaultyDisk* current_ = nullptr;

    sqlite3_vfs* real_ = sqlite3_vfs_find(nullptr);
    sqlite3_vfs vfs_ = *real_;
    Plan plan_;
    int steps_ = 0;
    int indexError_ = SQLITE_OK;
    int indexSystemError_ = 0;
};

}  // namespace testing_support
