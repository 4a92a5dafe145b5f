#pragma once

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "Core/Service.h"

namespace engine {

/// Where files are. A relative name is an asset when it is read, and lies in the writable directory when it is written.
class Files : public Service<Files> {
public:
    /// Makes the writable directory if it is missing, and keeps other programs out of it for as long as this lives.
    /// Throws `StartupError` if another program has it, if its lock is no regular file, or if nothing can be written
    /// there for any other reason than that the folder may only be read or has no room: such a folder is only read
    /// from.
    Files(const std::string& assetDirectory, const std::string& writableDirectory);
    ~Files();

    /// Absolute, and ending with a separator.
    const std::string& writablePath() const { return writableDirectory_; }
    /// Whether the writable directory lets this program make no file in it, by its mount or by its permissions. Nothing
    /// is then to be written there, even to a file that could be: nothing keeps another game out.
    bool isReadOnly() const { return isReadOnly_; }
    /// Whether the writable directory had no room for a file at the start, for want of space, of inodes or of quota.
    /// It is then only read from, as one that may only be read.
    bool hasNoRoom() const { return hasNoRoom_; }
    /// Whether the folder lets this program make no file in it, by its mount or by its permissions.
    static bool refusesNewFiles(const std::string& folder);
    /// From now on nothing is written, made, moved or removed in the writable directory, as where it may only be read:
    /// for records that may only be read, whatever is written beside them would outlive its purpose. What is written
    /// only to be handed on is still written, where the folder lets it be.
    void keepNothing();
    /// A file, or a folder of files, that is written only to be handed on, as a picture to share, and that nothing in
    /// the game reads again.
    void handOn(const std::string& name);

    /// Lets every path that begins with `prefix` stand for one in `directory`. Both end with a separator.
    void mount(std::string prefix, std::string directory);

    std::string pathForReading(const std::string& name) const;
    std::string pathForWriting(const std::string& name) const;

    using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

    /// A regular file, or one that a link leads to, opened for reading. Null when the file is missing, or is anything
    /// else, and then `fault` says why. A pipe is never waited for, nor a device read.
    static OpenFile openFile(const std::string& path, std::string& fault);
    /// The contents of a regular file, or of one that a link leads to, of at most `limit` bytes. None when the file is
    /// missing, or is anything else, and then `fault` says why. A pipe is never waited for, nor a device read.
    std::optional<std::string> readFile(const std::string& name, std::size_t limit, std::string& fault) const;

    /// Each logs its failure and answers whether it worked. Missing folders on the way are made.
    bool createDirectory(const std::string& name) const;
    bool removeFile(const std::string& name) const;
    /// A reader sees the old contents or the new ones, never a part, even after the machine went down. A link is
    /// followed, and a device or a pipe written to; `asRegularFile` puts a regular file in their place instead. A
    /// folder is never replaced.
    bool replaceFile(const std::string& name, std::string_view contents, bool asRegularFile = false) const;
    /// Gives the file, or the link, a new name, in the place of any file there. A folder is never replaced.
    bool moveFile(const std::string& name, const std::string& newName) const;

    /// Logs, once for each name, that a file cannot be used. Any thread may call it.
    void reportUnreadable(const std::string& name, std::string_view reason);
    /// Whether any such file was an asset, as opposed to one of the user's.
    bool hasMetBrokenAsset() const;

private:
    std::error_code lockWritableDirectory(const std::string& shownDirectory);
    std::string locate(const std::string& name, const std::string& base) const;
    /// Whether nothing is to change at this path, and logs so.
    bool isKept(const std::string& path, std::string_view attempt) const;
    void removeDraftsOnce(const std::string& folder) const;

    std::string assetDirectory_;
    std::string writableDirectory_;
    int lock_ = -1;
    /// Read by any thread that writes a file, such as one that imports a photo.
    std::atomic<bool> isReadOnly_ = false;
    bool hasNoRoom_ = false;
    std::vector<std::pair<std::string, std::string>> mounts_;

    mutable std::mutex clearedMutex_;
    mutable std::set<std::string> cleared_;

    mutable std::mutex handedOnMutex_;
    std::set<std::string> handedOn_;

    mutable std::mutex unreadableMutex_;
    std::set<std::string> unreadable_;
};

}  // namespace engine
