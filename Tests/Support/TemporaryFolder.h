#pragma once

#include <string>
#include <vector>

namespace testing_support {

/// An empty folder that is removed, with all in it, when the object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + '/' + name; }

    /// Answers the file's path. Missing folders on the way are made.
    std::string write(const std::string& name, const std::string& contents) const;

private:
    std::string path_;
};

/// Empty when there is no such file.
std::string readFile(const std::string& path);
std::vector<std::string> linesOf(const std::string& text);

}  // namespace testing_support
