#pragma once

#include <optional>
#include <string>

namespace host {

/// The lines of a file, a pipe, a terminal or a serial device.
class LineReader {
public:
    /// An empty path is standard input. Does not wait for a pipe's writer. Throws `UsageError`.
    explicit LineReader(const std::string& path);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    const std::string& name() const { return name_; }
    bool isTerminal() const;
    /// Whether all the lines are there from the start.
    bool isPlainFile() const;

    /// Whether the next line has come already, together with the last.
    bool holdsLine() const { return unread_.find('\n') != std::string::npos; }
    /// Waits for the next line. Empty at the end, and once `interrupt` has been called. A line longer than
    /// `kLongestLine` comes one byte longer than that, and without the rest.
    std::optional<std::string> next();
    /// Any thread may call it.
    void interrupt() const;

private:
    bool readMore();

    std::string name_;
    int input_;
    int interruption_;
    std::string unread_;
    /// The rest of a line too long to keep is dropped as it comes.
    bool isPassingOver_ = false;
    bool hasEnded_ = false;
};

}  // namespace host
