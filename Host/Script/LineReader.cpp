/*
 * Cuts whatever a descriptor delivers into lines. `next` hands them out of `unread_` and calls
 * `readMore` while that holds no whole line; `readMore` waits on the input and on an event
 * descriptor together, so that `interrupt` can end a wait from another thread.
 */
#include "Script/LineReader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Activity/Options.h"
#include "Script/Steps.h"

namespace host {
namespace {

/// Some editors begin a file with it.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

int openScript(const std::string& path) {
    // A duplicate, so that the destructor does not close standard input itself.
    if (path.empty()) return fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);

    std::error_code error;
    // Opening a folder for reading would succeed and fail only at the first read.
    const bool isFolder = std::filesystem::is_directory(path, error);
    const int input = isFolder ? -1 : open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (input >= 0) return input;
    error.assign(isFolder ? EISDIR : errno, std::generic_category());
    throw UsageError(fmt::format("--script: cannot read {}: {}", path, error.message()));
}

}  // namespace

LineReader::LineReader(const std::string& path)
    : name_(path.empty() ? "stdin" : path), input_(openScript(path)), interruption_(eventfd(0, EFD_CLOEXEC)) {}

LineReader::~LineReader() {
    close(input_);
    close(interruption_);
}

bool LineReader::isTerminal() const {
    return isatty(input_) != 0;
}

bool LineReader::isPlainFile() const {
    struct stat status {};
    return fstat(input_, &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> LineReader::next() {
    while (!hasEnded_ && !holdsLine() && unread_.size() <= kLongestLine) {
        hasEnded_ = !readMore();
    }
    if (unread_.empty()) return std::nullopt;

    // A line that goes on past the longest is cut one byte beyond it, which is enough to refuse it as a whole.
    const std::size_t end = std::min(unread_.find('\n'), unread_.size());
    std::string line = unread_.substr(0, std::min(end, kLongestLine + 1));
    // Without a line break yet, the rest of the long line is still to come, and `readMore` drops
    // it.
    isPassingOver_ = end == unread_.size() && line.size() > kLongestLine;
    unread_.erase(0, end + 1);
    // Returned before any trimming, which could bring it back to a permitted length.
    if (line.size() > kLongestLine) return line;

    if (line.ends_with('\r')) line.pop_back();
    if (line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    return line;
}

void LineReader::interrupt() const {
    // The count is never read back, so every later wait ends at once too.
    eventfd_write(interruption_, 1);
}

/// Answers whether more may come.
bool LineReader::readMore() {
    std::array watched{pollfd{input_, POLLIN}, pollfd{interruption_, POLLIN}};
    if (poll(watched.data(), watched.size(), -1) < 0) return errno == EINTR;
    if (watched.back().revents != 0) return false;

    std::array<char, 4096> block{};
    const ssize_t size = read(input_, block.data(), block.size());
    if (size < 0) return errno == EINTR || errno == EAGAIN;
    std::string_view got(block.data(), size);
    if (isPassingOver_) {
        const std::size_t end = got.find('\n');
        isPassingOver_ = end == std::string_view::npos;
        got.remove_prefix(isPassingOver_ ? got.size() : end + 1);
    }
    unread_.append(got);
    // Judged by `size`, not by `got`: a block passed over whole leaves nothing, yet is not the
    // end.
    return size > 0;
}

}  // namespace host
