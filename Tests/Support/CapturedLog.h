#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "Core/Log.h"

namespace testing_support {

/// Keeps the log's lines for as long as it lives.
class CapturedLog final : public engine::LogReceiver {
public:
    std::vector<std::string> lines() const {
        const std::scoped_lock lock(mutex_);
        return lines_;
    }

    /// How many lines contain this text.
    long count(const std::string& text) const {
        return std::ranges::count_if(lines(), [&](const auto& line) { return line.find(text) != std::string::npos; });
    }

private:
    void receive(const std::string& line) override {
        const std::scoped_lock lock(mutex_);
        lines_.push_back(line);
    }

    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace testing_support
