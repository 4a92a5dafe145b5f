/*
 * Registers a copy of SQLite's default file system as the new default, and passes its calls on to
 * the real one, except where the plan spoils a step. open() swaps the method table of each opened
 * file, so that writes, truncations and syncs reach step() with their own error code; deletions
 * come there through the file system itself. The static callbacks find the object through
 * current_, so only one may live at a time.
 */
#include "WholeGame/FaultyDisk.h"

#include <cerrno>
#include <csignal>
#include <map>

namespace testing_support {
namespace {

constexpr int kAll = 100;

/// A file's methods with some replaced. SQLite points at the first member, which leads back to the real ones.
struct Methods {
    // Must stay the first member, since realMethodsOf() casts a pointer to it back to the whole
    // struct.
    sqlite3_io_methods replaced;
    const sqlite3_io_methods* real;
};

const sqlite3_io_methods& realMethodsOf(const sqlite3_file* file) {
    return *reinterpret_cast<const Methods*>(file->pMethods)->real;
}

}  // namespace

FaultyDisk::FaultyDisk() {
    current_ = this;
    vfs_.zName = "faulty";
    vfs_.xOpen = open;
    vfs_.xDelete = remove;
    sqlite3_vfs_register(&vfs_, /*makeDflt=*/1);
}

FaultyDisk::~FaultyDisk() {
    // The real file system becomes the default again before this one is taken out, so later opens
    // go straight to it.
    sqlite3_vfs_register(real_, /*makeDflt=*/1);
    sqlite3_vfs_unregister(&vfs_);
    current_ = nullptr;
}

void FaultyDisk::follow(const Plan& plan) {
    plan_ = plan;
    steps_ = 0;
}

int FaultyDisk::step(int error, const auto& work) {
    // Counted even without a fault, so a trial run tells through steps() how many steps there are
    // to spoil.
    const int number = steps_++;
    if (plan_.fault == Fault::None || number < plan_.step) return work(kAll);

    const bool isWrite = error == SQLITE_IOERR_WRITE;
    if (isWrite && plan_.fault == Fault::Full) error = SQLITE_FULL;
    // With Full at step 3, steps 0 to 2 work and 3 fails. From 4 on, writes answer SQLITE_FULL
    // while syncs, truncations and deletions work again; under Breakdown those fail too.
    if (number > plan_.step) return plan_.fault == Fault::Breakdown || error == SQLITE_FULL ? error : work(kAll);

    // The partial write comes before the kill, so the file is left with a torn write as after a
    // crash.
    if (plan_.percentDone > 0) work(plan_.percentDone);
    if (plan_.fault == Fault::Kill) std::raise(SIGKILL);
    return error;
}

int FaultyDisk::wholeStep(int error, const auto& work) {
    // Any share below 100 does nothing. At 100 the work is done and step() still reports the
    // error, as when only the answer is lost.
    return step(error, [&](int percent) { return percent == kAll ? work() : error; });
}

int FaultyDisk::open(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    const int result = current_->real_->xOpen(current_->real_, name, file, flags, outFlags);
    // Without methods SQLite has no open file to use or close, so there is nothing to wrap.
    if (!file->pMethods) return result;

    static std::map<const sqlite3_io_methods*, Methods> wrappers;
    // One entry serves all files with the same real table. Map entries do not move, and the map is
    // static, so the pointers given to SQLite stay valid.
    Methods& methods = wrappers[file->pMethods] = {*file->pMethods, file->pMethods};
    methods.replaced.xWrite = write;
    methods.replaced.xTruncate = truncate;
    methods.replaced.xSync = sync;
    // A version 1 table ends before the shared memory methods, so SQLite does not look for xShmMap
    // there.
    if (methods.replaced.iVersion >= 2) methods.replaced.xShmMap = mapIndex;
    file->pMethods = &methods.replaced;
    return result;
}

int FaultyDisk::remove(sqlite3_vfs* /*vfs*/, const char* name, int syncsFolder) {
    sqlite3_vfs* real = current_->real_;
    return current_->wholeStep(SQLITE_IOERR_DELETE, [&] { return real->xDelete(real, name, syncsFolder); });
}

int FaultyDisk::write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
    return current_->step(SQLITE_IOERR_WRITE, [&](int percent) {
        // Rounds down to whole bytes: 50 percent of 4096 writes the first 2048.
        return realMethodsOf(file).xWrite(file, bytes, count * percent / kAll, offset);
    });
}

int FaultyDisk::truncate(sqlite3_file* file, sqlite3_int64 size) {
    return current_->wholeStep(SQLITE_IOERR_TRUNCATE, [&] { return realMethodsOf(file).xTruncate(file, size); });
}

int FaultyDisk::sync(sqlite3_file* file, int flags) {
    return current_->wholeStep(SQLITE_IOERR_FSYNC, [&] { return realMethodsOf(file).xSync(file, flags); });
}

int FaultyDisk::mapIndex(sqlite3_file* file, int region, int size, int isWrite, void volatile** memory) {
    if (current_->indexError_ != SQLITE_OK) {
        // Where SQLite reads it from.
        errno = current_->indexSystemError_;
        return current_->indexError_;
    }
    return realMethodsOf(file).xShmMap(file, region, size, isWrite, memory);
}

}  // namespace testing_support
