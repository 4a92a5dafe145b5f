/*
 * Gives a test a folder of its own on disk, with helpers that write and read whole files and split
 * text into lines.
 */
#include "Support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "vantor-test-XXXXXX") {
    // mkdtemp() replaces the X's inside path_ itself, so the member then holds the real folder's
    // name.
    if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all() reports a failed removal here instead of throwing out of
    // the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TemporaryFolder::write(const std::string& name, const std::string& contents) const {
    const fs::path file = *this / name;
    fs::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the contents are written out
    // before the path is returned.
    std::ofstream(file, std::ios::binary) << contents;
    return file;
}

std::string readFile(const std::string& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> lines;
    // A last line without a line break still counts, and a final break adds no empty line: "a\nb"
    // and "a\nb\n" both give two lines.
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

}  // namespace testing_support
