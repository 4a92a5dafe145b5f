#include "Core/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Core/Log.h"
#include "Core/StartupError.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Held by the program that uses the writable directory.
constexpr auto kLockFile = "vantor.lock";
/// Between a file's name and the process id and count that make up a draft's name.
constexpr std::string_view kDraftMark = ".new-";

std::string asDirectory(const std::string& path) {
    return (fs::absolute(path) / "").lexically_normal();
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code write(const std::string& path, std::string_view contents) {
    std::ofstream file(path, std::ios::binary);
    file << contents;
    file.close();
    return file ? std::error_code() : lastError();
}

/// A new, empty file beside `path`, for its next version. Made exclusively, it is nothing that was there before: not a
/// pipe, nor a link that leads elsewhere. Its name ends in the writer's process id and a count, so that what a game
/// killed while writing left behind is known for what it is.
int createDraft(const std::string& path, std::string& draft) {
    static std::atomic<unsigned> count = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        draft = fmt::format("{}{}{}-{}", path, kDraftMark, getpid(), count++);
        const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (file >= 0 || errno != EEXIST) return file;
    }
    return -1;
}

std::error_code writeAll(int file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t count = ::write(file, contents.data(), contents.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return lastError();
        contents.remove_prefix(count);
    }
    return {};
}

// On the disk before it takes the old version's name, the new one is whole even if the machine goes down.
std::error_code writeAtomically(const std::string& path, std::string_view contents) {
    std::string draft;
    const int file = createDraft(path, draft);
    if (file < 0) return lastError();
    std::error_code error = writeAll(file, contents);
    if (!error && fsync(file) != 0) error = lastError();
    if (close(file) != 0 && !error) error = lastError();
    if (!error) fs::rename(draft, path, error);
    if (error) unlink(draft.c_str());
    return error;
}

bool isNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char digit) { return digit >= '0' && digit <= '9'; });
}

/// Whether the name is one that `createDraft` gives, whoever gave it.
bool isDraftName(std::string_view name) {
    const std::size_t mark = name.rfind(kDraftMark);
    if (mark == 0 || mark == name.npos) return false;
    const std::string_view ending = name.substr(mark + kDraftMark.size());
    const std::size_t dash = ending.find('-');
    return dash != ending.npos && isNumber(ending.substr(0, dash)) && isNumber(ending.substr(dash + 1));
}

/// Removes every draft in the folder. Whatever process id it names, none is this game's: this game makes a draft in a
/// folder only once it has cleared it, and the lock keeps every other game out.
void removeDrafts(const std::string& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (isDraftName(entry.path().filename().native()) &&
            entry.symlink_status(error).type() == fs::file_type::regular) {
            unlink(entry.path().c_str());
        }
    }
}

/// Whether a file could not be made for the folder being read-only, or for this account, or for being one that may not
/// change, as one made immutable.
bool mayOnlyBeRead(std::error_code error) {
    return error == std::errc::read_only_file_system || error == std::errc::permission_denied ||
           error == std::errc::operation_not_permitted;
}

/// What making a file in the folder fails with. Permissions do not tell the whole story, least of all for root, so a
/// file is really made, and removed at once.
std::error_code makeProbe(const std::string& folder) {
    std::string probe;
    const int file = createDraft((fs::path(folder) / ".probe").string(), probe);
    if (file < 0) return lastError();
    close(file);
    unlink(probe.c_str());
    return {};
}

/// Whether a file could not be made for want of room: no block or no inode is free, or the quota is reached.
bool isOutOfRoom(std::error_code error) {
    return error == std::errc::no_space_on_device || error == std::error_condition(EDQUOT, std::generic_category());
}

bool succeeded(std::error_code error, std::string_view attempt, const std::string& path) {
    if (error) logLine("Cannot {} {}: {}", attempt, path, error.message());
    return !error;
}

}  // namespace

Files::Files(const std::string& assetDirectory, const std::string& writableDirectory)
    : assetDirectory_(asDirectory(assetDirectory)), writableDirectory_(asDirectory(writableDirectory)) {
    std::error_code error;
    if (fs::exists(writableDirectory, error) && !fs::is_directory(writableDirectory, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    } else {
        fs::create_directories(writableDirectory_, error);
    }
    if (!error) error = lockWritableDirectory(writableDirectory);
    if (!error || mayOnlyBeRead(error) || isOutOfRoom(error)) {
        const std::error_code probing = makeProbe(writableDirectory_);
        if (mayOnlyBeRead(probing)) {
            // Nothing is to be written there, so no game can spoil another's, and what is there can still be shown.
            logLine("The data folder {} may only be read", writableDirectory);
            keepNothing();
            error.clear();
        } else if (isOutOfRoom(error) || isOutOfRoom(probing)) {
            // Neither a journal nor the lock could be made there either, so it is only read from, as a full disk.
            logLine("The data folder {} has no room for a file: {}", writableDirectory,
                    (isOutOfRoom(error) ? error : probing).message());
            hasNoRoom_ = true;
            keepNothing();
            error.clear();
        } else if (!error) {
            error = probing;
        } else if (!probing) {
            // The folder may be written, and its lock not opened, as one that a game of another account left with a
            // strict umask. Games would be kept apart only once it is gone.
            throw StartupError(fmt::format(
                "the data folder {0} cannot be locked: this account may not open {1}; remove {1}, and the next start "
                "makes a new one",
                writableDirectory, (fs::path(writableDirectory) / kLockFile).string()));
        }
    }
    if (error) {
        close(lock_);
        throw StartupError(
            error == std::errc::operation_would_block
                ? fmt::format("the data folder {} is in use by another game", writableDirectory)
                : fmt::format("cannot write to the data folder {}: {}", writableDirectory, error.message()));
    }
}

bool Files::refusesNewFiles(const std::string& folder) {
    return mayOnlyBeRead(makeProbe(folder));
}

void Files::keepNothing() {
    if (isReadOnly_.exchange(true)) return;
    logLine("Nothing will be kept in the data folder {}", writableDirectory_);
}

void Files::handOn(const std::string& name) {
    const std::scoped_lock lock(handedOnMutex_);
    handedOn_.insert(pathForWriting(name));
}

bool Files::isKept(const std::string& path, std::string_view attempt) const {
    if (!isReadOnly_ || !(path + '/').starts_with(writableDirectory_)) return false;
    {
        // Such a file or folder, what is in it, and the folders on the way to it.
        const std::scoped_lock lock(handedOnMutex_);
        const auto isHandedOn = [&](const std::string& place) {
            return place == path || place.starts_with(path + '/') || path.starts_with(place + '/');
        };
        if (std::ranges::any_of(handedOn_, isHandedOn)) return false;
    }
    logLine("Cannot {} {}: nothing is kept in the data folder", attempt, path);
    return true;
}

Files::~Files() {
    close(lock_);
}

// Two programs on one folder would each count their records from the same stored number. The kernel lets go of
// the lock when the program ends, even when it is killed. Read-only, the file serves whoever made it; closed on
// exec, it stays with the game rather than with a program that the game starts and that may outlive it.
std::error_code Files::lockWritableDirectory(const std::string& shownDirectory) {
    const std::string path = writableDirectory_ + kLockFile;
    // Opened without waiting and without following a link, a pipe, a device, a folder or a link there is found out
    // rather than hanging the start or leading elsewhere.
    lock_ = open(path.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    const std::error_code opening = lock_ < 0 ? lastError() : std::error_code();
    struct stat status {};
    const bool isThere = lock_ < 0 ? lstat(path.c_str(), &status) == 0 : fstat(lock_, &status) == 0;
    // Games that each replaced it could each end up with a lock of their own, so what is there is left to its owner.
    if (isThere && !S_ISREG(status.st_mode)) {
        close(lock_);
        throw StartupError(fmt::format("the data folder {} cannot be locked: {} is no regular file", shownDirectory,
                                       (fs::path(shownDirectory) / kLockFile).string()));
    }
    if (opening) return opening;
    if (flock(lock_, LOCK_EX | LOCK_NB) == 0) return {};
    if (errno == EWOULDBLOCK) return lastError();
    // A file system that keeps no locks cannot keep a second game out, but must not keep this one out either.
    logLine("Cannot lock the data folder {}: {}", writableDirectory_, lastError().message());
    return {};
}

void Files::mount(std::string prefix, std::string directory) {
    mounts_.emplace_back(std::move(prefix), std::move(directory));
}

std::string Files::locate(const std::string& name, const std::string& base) const {
    if (!name.starts_with('/')) return base + name;
    if (name.starts_with(writableDirectory_)) return name;
    for (const auto& [prefix, directory] : mounts_) {
        if (name.starts_with(prefix)) return directory + name.substr(prefix.size());
    }
    return name;
}

std::string Files::pathForReading(const std::string& name) const {
    return locate(name, assetDirectory_);
}

std::string Files::pathForWriting(const std::string& name) const {
    return locate(name, writableDirectory_);
}

Files::OpenFile Files::openFile(const std::string& path, std::string& fault) {
    fault.clear();
    // Opened without waiting, a pipe with no writer is found to be one rather than hanging the caller.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        if (errno != ENOENT) fault = "cannot be read: " + lastError().message();
        return {nullptr, &std::fclose};
    }

    struct stat status {};
    if (fstat(file, &status) != 0) {
        fault = "cannot be read: " + lastError().message();
    } else if (S_ISDIR(status.st_mode)) {
        fault = "is a folder";
    } else if (!S_ISREG(status.st_mode)) {
        fault = "is no regular file";
    }
    std::FILE* opened = fault.empty() ? fdopen(file, "rb") : nullptr;
    if (fault.empty() && opened == nullptr) fault = "cannot be read: " + lastError().message();
    if (opened == nullptr) close(file);
    return {opened, &std::fclose};
}

std::optional<std::string> Files::readFile(const std::string& name, std::size_t limit, std::string& fault) const {
    const OpenFile file = openFile(pathForReading(name), fault);
    if (!file) return std::nullopt;

    // One byte past the limit tells a file that is too large, even one that grows meanwhile.
    std::string contents(limit + 1, '\0');
    std::size_t size = 0;
    while (size < contents.size()) {
        const ssize_t count = read(fileno(file.get()), contents.data() + size, contents.size() - size);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) fault = "cannot be read: " + lastError().message();
        if (count <= 0) break;
        size += count;
    }
    contents.resize(size);
    if (size > limit) fault = fmt::format("is larger than {} bytes", limit);
    if (!fault.empty()) return std::nullopt;
    return contents;
}

bool Files::createDirectory(const std::string& name) const {
    const std::string path = pathForWriting(name);
    if (isKept(path, "make the folder")) return false;
    std::error_code error;
    fs::create_directories(path, error);
    return succeeded(error, "make the folder", path);
}

bool Files::removeFile(const std::string& name) const {
    const std::string path = pathForWriting(name);
    if (isKept(path, "remove")) return false;
    const bool isGone = unlink(path.c_str()) == 0 || errno == ENOENT;
    return succeeded(isGone ? std::error_code() : lastError(), "remove", path);
}

bool Files::replaceFile(const std::string& name, std::string_view contents, bool asRegularFile) const {
    const std::string path = pathForWriting(name);
    if (isKept(path, "write") || !createDirectory(fs::path(path).parent_path())) return false;

    // Renaming would put a plain file in the place of a device, a pipe or a link. A link that leads nowhere yet is
    // written through, which makes its file.
    std::error_code error;
    const std::string target = fs::is_symlink(path, error) ? fs::canonical(path, error).string() : path;
    if (target.empty()) return succeeded(write(path, contents), "write", path);
    const bool isOther = fs::is_other(target, error);
    if (isOther && !asRegularFile) return succeeded(write(path, contents), "write", path);
    const std::string replaced = isOther ? path : target;
    removeDraftsOnce(fs::path(replaced).parent_path());
    return succeeded(writeAtomically(replaced, contents), "write", path);
}

bool Files::moveFile(const std::string& name, const std::string& newName) const {
    const std::string path = pathForWriting(name);
    if (isKept(path, "move")) return false;
    std::error_code error;
    fs::rename(path, pathForWriting(newName), error);
    return succeeded(error, "move", path);
}

// Only one game at a time uses the writable directory, so any draft there that this game did not make was left by one
// that ended before it could finish, even one that had the same process id. It is looked for before the folder's first
// new version.
void Files::removeDraftsOnce(const std::string& folder) const {
    if (!(folder + '/').starts_with(writableDirectory_)) return;
    const std::scoped_lock lock(clearedMutex_);
    if (cleared_.insert(folder).second) removeDrafts(folder);
}

void Files::reportUnreadable(const std::string& name, std::string_view reason) {
    const std::scoped_lock lock(unreadableMutex_);
    if (unreadable_.insert(name).second) logLine("Cannot load {}: {}", name, reason);
}

bool Files::hasMetBrokenAsset() const {
    const std::scoped_lock lock(unreadableMutex_);
    return std::ranges::any_of(unreadable_, [](const std::string& name) { return !name.starts_with('/'); });
}

}  // namespace engine
