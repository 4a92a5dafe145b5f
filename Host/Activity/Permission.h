#pragma once

#include <functional>

#include "Activity/Timeline.h"
#include "Desktop/Dialogs.h"

namespace host {

/// Whether the game may use the microphone. The user's yes is remembered for later runs; a no is not.
class Permission {
public:
    /// `onChange` hears the status at once, and whenever it is set.
    Permission(Timeline& timeline, Dialogs& dialogs, std::function<void(bool)> onChange);

    bool isGranted() const { return isGranted_; }
    /// The game gets its answer later.
    void request();
    /// A script's word stands for the user's, but only in this run.
    void dictate(bool granted);

private:
    void set(bool granted);
    void answer() const;

    Timeline& timeline_;
    Dialogs& dialogs_;
    std::function<void(bool)> onChange_;
    bool isGranted_ = false;
    bool isDictated_ = false;
    bool isAsking_ = false;
};

}  // namespace host
