#include "Core/Files.h"

#include <algorithm>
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

std::error_code writeAtomically(const std::string& path, std::string_view contents) {
    const std::string draft = path + ".new";
    std::error_code error = write(draft, contents);
    if (!error) fs::rename(draft, path, error);
    if (error) unlink(draft.c_str());
    return error;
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
    if (!error) error = lockWritableDirectory();
    if (!error) {
        // Permissions do not tell the whole story, least of all for root, so really make a file.
        const std::string probe = fmt::format("{}.probe-{}", writableDirectory_, getpid());
        error = write(probe, "");
        unlink(probe.c_str());
    }
    if (error) {
        close(lock_);
        throw StartupError(
            error == std::errc::operation_would_block
                ? fmt::format("the data folder {} is in use by another game", writableDirectory)
                : fmt::format("cannot write to the data folder {}: {}", writableDirectory, error.message()));
    }
}

Files::~Files() {
    close(lock_);
}

// Two programs on one folder would each count their records from the same stored number. The kernel lets go of
// the lock when the program ends, even when it is killed. Read-only, the file serves whoever made it; closed on
// exec, it stays with the game rather than with a program that the game starts and that may outlive it.
std::error_code Files::lockWritableDirectory() {
    lock_ = open((writableDirectory_ + kLockFile).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (lock_ < 0) return lastError();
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
    std::error_code error;
    fs::create_directories(path, error);
    return succeeded(error, "make the folder", path);
}

bool Files::removeFile(const std::string& name) const {
    const std::string path = pathForWriting(name);
    const bool isGone = unlink(path.c_str()) == 0 || errno == ENOENT;
    return succeeded(isGone ? std::error_code() : lastError(), "remove", path);
}

bool Files::replaceFile(const std::string& name, std::string_view contents, bool asRegularFile) const {
    const std::string path = pathForWriting(name);
    if (!createDirectory(fs::path(path).parent_path())) return false;

    // Renaming would put a plain file in the place of a device, a pipe or a link. A link that leads nowhere yet is
    // written through, which makes its file.
    std::error_code error;
    const std::string target = fs::is_symlink(path, error) ? fs::canonical(path, error).string() : path;
    if (target.empty()) return succeeded(write(path, contents), "write", path);
    if (!fs::is_other(target, error)) return succeeded(writeAtomically(target, contents), "write", path);
    return succeeded(asRegularFile ? writeAtomically(path, contents) : write(path, contents), "write", path);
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
