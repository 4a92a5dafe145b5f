/*
 * Carries out a share request by asking the user for a target, then composing a mail or saving the
 * picture with a text note beside it. Each stage is told to the game's listener through report,
 * which posts to the timeline, so the listener hears of it in order and after the game's own call
 * has returned. isOpen_ keeps it to one panel at a time.
 */
#include "Activity/SharePanel.h"

#include <fmt/core.h>

#include "Activity/FreshName.h"
#include "Core/Files.h"
#include "Scene/Director.h"

namespace host {
namespace {

using namespace engine;

constexpr auto kNoAccount = "there is no social account on this computer";

/// Far more than a picture of any screen takes.
constexpr std::size_t kLargestPicture = std::size_t{256} << 20;

}  // namespace

void SharePanel::share(const ShareRequest& request) {
    // A request for a particular platform fails at once, without opening the panel.
    if (request.platform != SharePlatform::UserChooses) return report({ShareState::Fail, kNoAccount, request.platform});
    if (std::exchange(isOpen_, true)) return;

    report({ShareState::PanelShown});
    dialogs_.chooseShareTarget([this, request](std::optional<ShareTarget> target) {
        isOpen_ = false;
        shareTo(target, request);
    });
}

void SharePanel::login() {
    timeline_.post([this] {
        // The listener is looked up when the event runs, as it may have been set or removed since
        // the call.
        if (loginListener()) Director::instance().deliver([this] { loginListener()->onLogin(false, kNoAccount); });
    });
}

void SharePanel::shareTo(std::optional<ShareTarget> target, const ShareRequest& request) {
    if (!target) return report({ShareState::PanelCancelled});

    report({ShareState::PanelSelected});
    report({ShareState::Begin});
    if (target == ShareTarget::Mail) {
        dialogs_.composeMail(request, [this](bool taken) { reportOutcome(taken, "no mail program took the picture"); });
    } else {
        reportOutcome(save(request), "the picture could not be saved in " + dialogs_.picturesFolder());
    }
}

bool SharePanel::save(const ShareRequest& request) const {
    Files& files = Files::instance();
    files.handOn(dialogs_.picturesFolder());
    // The picture is the one the game saved last, but what lies in its place may be a pipe or a device by now.
    std::string fault;
    const auto picture = files.readFile(files.pathForWriting(request.image), kLargestPicture, fault);
    // An empty file counts as a failure, like one that cannot be read or exceeds the limit.
    if (!picture || picture->empty()) return false;

    const auto picturePath = freshPicturePath(dialogs_.picturesFolder(), "vantor");
    if (!files.replaceFile(picturePath, *picture)) return false;

    // The note shares the picture's name: a picture ending in -1.png gets a note ending in -1.txt.
    const auto notePath = std::filesystem::path(picturePath).replace_extension("txt");
    if (files.replaceFile(notePath, fmt::format("{}\n{}\n{}\n", request.title, request.text, request.link)))
        return true;
    // Without its note the share has failed, so the picture is taken away again rather than left
    // behind alone.
    files.removeFile(picturePath);
    return false;
}

void SharePanel::reportOutcome(bool succeeded, const std::string& error) {
    report(succeeded ? ShareReport{ShareState::Success} : ShareReport{ShareState::Fail, error});
}

void SharePanel::report(const ShareReport& report) {
    timeline_.post([this, report] {
        if (shareListener()) Director::instance().deliver([&] { shareListener()->onShareState(report); });
    });
}

}  // namespace host
