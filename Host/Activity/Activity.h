#pragma once

#include <iosfwd>
#include <memory>

#include "Activity/Options.h"
#include "Activity/Permission.h"
#include "Activity/SharePanel.h"
#include "Activity/Timeline.h"
#include "Activity/WallClock.h"
#include "Photo/PhotoPicker.h"
#include "Station/Recorder.h"

namespace host {

/// The game, launched, with everything around it that a phone's activity would provide.
class Activity {
public:
    /// `output` takes dumps, and a headless run's messages. Throws `StartupError` and `UsageError`.
    Activity(const Options& options, std::ostream& output);

    engine::Runtime& runtime() { return runtime_; }
    Timeline& timeline() { return timeline_; }
    const WallClock& clock() const { return clock_; }
    Permission& permission() { return permission_; }
    PhotoPicker& photoPicker() { return photoPicker_; }
    std::ostream& output() { return output_; }

    /// Waits for what is still loading, so the answer covers everything that the game has asked for.
    bool hasMetBrokenAsset() const;

private:
    void addHostMethods();

    // Each may use those above it for as long as it lives.
    std::ostream& output_;
    std::optional<Recorder::Tape> tape_;
    WallClock clock_;
    Timeline timeline_;
    std::unique_ptr<Dialogs> dialogs_;
    SharePanel sharePanel_;
    engine::Runtime runtime_;
    Recorder recorder_;
    Permission permission_;
    PhotoPicker photoPicker_;
};

}  // namespace host
