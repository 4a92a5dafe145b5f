/*
 * Writes the kit's login, share and permission reports to the log under one prefix, and offers
 * derived classes a message box for share results. A derived class that overrides a report can
 * still call the version here to have it logged.
 */
#include "ShareFlow/LoggingLoginListener.h"

#include "Core/Log.h"
#include "Platform/Desktop.h"

namespace vantor {

LoggingLoginListener::~LoggingLoginListener() {
    SocialKit& kit = SocialKit::instance();
    // A newer object may have registered since; clearing without this check would cut it off from
    // its reports.
    if (kit.loginListener() == this) kit.setLoginListener(nullptr);
}

void LoggingLoginListener::onLogin(bool /*ok*/, const std::string& message) {
    logLine("Facebook API - onLogin {}", message);
}

void LoggingLoginListener::onSharedSuccess(const std::string& message) {
    logLine("Facebook API - onSharedSuccess {}", message);
}

void LoggingLoginListener::onSharedFailed(const std::string& message) {
    logLine("Facebook API - onSharedFailed {}", message);
}

void LoggingLoginListener::onSharedCancel() {
    logLine("Facebook API - onSharedCancel");
}

void LoggingLoginListener::onAPI(const std::string& /*tag*/, const std::string& data) {
    logLine("Facebook API - onAPI {}", data);
}

void LoggingLoginListener::onPermission(bool /*ok*/, const std::string& message) {
    logLine("Facebook API - onPermission {}", message);
}

void LoggingLoginListener::showShareResult(const std::string& text) {
    Desktop::instance().showMessageBox(text, "Share");
}

}  // namespace vantor
