#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace engine {

/// Writes one message as one line to standard error. Any thread may call it.
void writeLog(std::string_view message);

/// The format is checked when compiling, so text from outside can only ever be an argument.
template <class... Arguments>
void logLine(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    writeLog(fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// While one of these lives, it is handed the log's lines in place of standard error.
class LogReceiver {
public:
    LogReceiver(const LogReceiver&) = delete;
    LogReceiver& operator=(const LogReceiver&) = delete;

    virtual void receive(const std::string& line) = 0;

protected:
    LogReceiver();
    ~LogReceiver();

private:
    LogReceiver* previous_;
};

}  // namespace engine
