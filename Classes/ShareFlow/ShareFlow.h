#pragma once

#include <string>
#include <string_view>

#include "Common/WebAddresses.h"
#include "Scene/Node.h"
#include "ShareFlow/LoggingLoginListener.h"

namespace vantor {

/// Where the pages that share differ.
struct ShareOptions {
    std::string_view screenshotFile = "ScreenShot.png";
    std::string_view title = "Vantor";
    std::string_view link = WebAddress::kWebSite;
    bool announcesCancel = true;
    bool logsPath = false;
    bool logsFailedPlatform = false;
};

/// Shares a screenshot of a page through the social kit. The page has one as a member,
/// `ShareFlow sharing{*this, {.title = "Quillon"}};`, which is the kit's listener for as long as the page lives.
class ShareFlow final : private LoggingLoginListener, private ShareListener {
public:
    ShareFlow(Node& page, const ShareOptions& options);
    ShareFlow(const ShareFlow&) = delete;
    ShareFlow& operator=(const ShareFlow&) = delete;
    ~ShareFlow();

    /// What the share button does: captures the screen, and lets the user choose where it goes.
    void start();

private:
    void afterCapture(bool ok, const std::string& path);
    void share(const std::string& path, SharePlatform platform);
    static void retryOrReport(const ShareReport& report);

    void onLogin(bool ok, const std::string& message) override;
    void onShareState(const ShareReport& report) override;

    Node& page;
    ShareOptions options;
    std::string lastImage;
};

}  // namespace vantor
