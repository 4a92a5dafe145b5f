/*
 * Turns each message into one line and hands it to the newest receiver, or to standard error if
 * there is none.
 */
#include "Core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include <unistd.h>

#include "Core/Text.h"

namespace engine {
namespace {

std::mutex logMutex;
LogReceiver* receiver = nullptr;

}  // namespace

void writeLog(std::string_view message) {
    if (message.ends_with('\n')) message.remove_suffix(1);
    const std::string line = onOneLine(message);

    // Held during `receive` as well, so a receiver that logs from there would deadlock.
    const std::scoped_lock lock(logMutex);
    if (receiver) {
        receiver->receive(line);
    } else {
        dprintf(STDERR_FILENO, "%s\n", line.c_str());
    }
}

LogReceiver::LogReceiver() {
    const std::scoped_lock lock(logMutex);
    previous_ = std::exchange(receiver, this);
}

LogReceiver::~LogReceiver() {
    const std::scoped_lock lock(logMutex);
    // Receivers must therefore end in reverse order of their making.
    receiver = previous_;
}

}  // namespace engine
