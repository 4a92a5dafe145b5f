#pragma once

#include "Common/Prelude.h"
#include "Platform/SocialKit.h"

namespace vantor {

/// Logs what the social kit tells its login listener. One that goes while it is still the listener leaves none.
class LoggingLoginListener : public LoginListener {
public:
    void onLogin(bool ok, const std::string& message) override;
    void onSharedSuccess(const std::string& message) override;
    void onSharedFailed(const std::string& message) override;
    void onSharedCancel() override;
    void onAPI(const std::string& tag, const std::string& data) override;
    void onPermission(bool ok, const std::string& message) override;

protected:
    ~LoggingLoginListener();

    /// Tells the user how a share went.
    static void showShareResult(const std::string& text);
};

}  // namespace vantor
