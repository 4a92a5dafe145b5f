#pragma once

#include <sqlite3.h>

namespace testing_support {

/// Hands each connection that SQLite opens while it lives, the game's among them, to a function of the test's, before
/// the connection's first statement.
class WatchedConnections {
public:
    using Watch = void (*)(sqlite3* connection);

    explicit WatchedConnections(Watch watch) {
        watch_ = watch;
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): SQLite's own type for an extension.
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&extend));
    }
    ~WatchedConnections() {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&extend));
        watch_ = nullptr;
    }
    WatchedConnections(const WatchedConnections&) = delete;
    WatchedConnections& operator=(const WatchedConnections&) = delete;

private:
    static int extend(sqlite3* connection, const char** /*error*/, const void* /*routines*/) {
        if (watch_) watch_(connection);
        return SQLITE_OK;
    }

    static inline Watch watch_ = nullptr;
};

}  // namespace testing_support
