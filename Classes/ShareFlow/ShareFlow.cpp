/*
 * Takes a picture of the page, hands it to the social kit and follows the reports that come back.
 * `start` leads through `afterCapture` to `share`, with the platform left to the user. If a
 * Facebook share fails for want of a login, `retryOrReport` asks for one, and a successful
 * `onLogin` shares the same picture again. The picture's path in `lastImage` links the two
 * attempts.
 */
#include "ShareFlow/ShareFlow.h"

#include "Core/Files.h"
#include "Core/Log.h"
#include "Scene/Director.h"

namespace vantor {
namespace {

/// What the log says of a report, after its prefix.
std::string describe(const ShareReport& report, const ShareOptions& options) {
    // The platform is logged as its enum number.
    const std::string platform = fmt::format(" {}", static_cast<int>(report.platform));
    switch (report.state) {
        case ShareState::None: return " none";
        case ShareState::Unknown: return " unkonw";
        case ShareState::Begin: return " begin";
        case ShareState::Success: return " success";
        case ShareState::Fail: return " fail, error:" + report.error + (options.logsFailedPlatform ? platform : "");
        case ShareState::Cancelled: return " cancelled";
        case ShareState::PanelShown: return " show pancel" + platform;
        case ShareState::PanelSelected: return " show pancel selected" + platform;
        case ShareState::PanelCancelled: return " show pancel cancelled" + platform;
    }
    // For a value without a case above; the log line is then the bare prefix.
    return "";
}

}  // namespace

// The options are copied, but their strings are views, so the text behind them must outlive this
// object.
ShareFlow::ShareFlow(Node& page, const ShareOptions& options) : page(page), options(options) {
    SocialKit::instance().setLoginListener(this);
    SocialKit::instance().setShareListener(this);
}

ShareFlow::~ShareFlow() {
    SocialKit& kit = SocialKit::instance();
    // Only the share listener is let go here; the base destructor does the same for the login
    // listener. Each checks first that a later page has not taken its place.
    if (kit.shareListener() == this) kit.setShareListener(nullptr);
}

void ShareFlow::start() {
    // Records that may only be read keep their folder as it is, but for the picture that leaves it.
    Files::instance().handOn(std::string(options.screenshotFile));
    Director::instance().captureScreen(page, std::string(options.screenshotFile),
                                       [this](bool ok, const std::string& path) { afterCapture(ok, path); });
}

void ShareFlow::afterCapture(bool ok, const std::string& path) {
    // A failed capture ends the flow with a log line and no message to the user.
    if (ok) {
        share(path, SharePlatform::UserChooses);
    } else {
        logLine("Capture screen failed.");
    }
}

void ShareFlow::share(const std::string& path, SharePlatform platform) {
    if (options.logsPath) logLine("share to path {}", path);
    // Kept first, since the kit may ask for a login and report it before it returns.
    lastImage = path;
    SocialKit::instance().share({.text = "My Record",
                                 .title = std::string(options.title),
                                 .image = path,
                                 .link = std::string(options.link),
                                 .platform = platform,
                                 .showDialog = true});
}

void ShareFlow::onLogin(bool ok, const std::string& message) {
    LoggingLoginListener::onLogin(ok, message);
    // A login that an earlier page asked for finds no picture here.
    if (ok && !lastImage.empty()) share(lastImage, SharePlatform::Facebook);
}

void ShareFlow::onShareState(const ShareReport& report) {
    logLine("SharePlugin::onShareState{}", describe(report, options));
    // Other states than these three are only logged.
    if (report.state == ShareState::Success) showShareResult("Share Success");
    if (report.state == ShareState::Fail) retryOrReport(report);
    if (report.state == ShareState::Cancelled && options.announcesCancel) showShareResult("Share Cancelled");
}

void ShareFlow::retryOrReport(const ShareReport& report) {
    SocialKit& kit = SocialKit::instance();
    // Without a login the error is held back, since the share may yet succeed. On another
    // platform, or when already logged in, a login would not help, so the user sees the error.
    if (report.platform == SharePlatform::Facebook && !kit.isLoggedIn()) {
        kit.login();
    } else {
        showShareResult("Share failed: " + report.error);
    }
}

}  // namespace vantor
