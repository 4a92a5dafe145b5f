#pragma once

#include <string>
#include <vector>

#include "Core/Service.h"

namespace engine {

enum class SharePlatform { Facebook = 2, UserChooses = 3 };

enum class ShareState { None, Unknown, Begin, Success, Fail, Cancelled, PanelShown, PanelSelected, PanelCancelled };

struct ShareRequest {
    std::string text;
    std::string title;
    std::string image;
    std::string link;
    SharePlatform platform = SharePlatform::UserChooses;
    bool showDialog = true;
};

struct ShareReport {
    ShareState state = ShareState::None;
    std::string error;
    SharePlatform platform = SharePlatform::UserChooses;
};

struct SocialUser {
    std::string id;
    std::string name;
};

class LoginListener {
public:
    virtual void onLogin(bool ok, const std::string& message) = 0;
    virtual void onSharedSuccess(const std::string& message) = 0;
    virtual void onSharedFailed(const std::string& message) = 0;
    virtual void onSharedCancel() = 0;
    virtual void onAPI(const std::string& tag, const std::string& data) = 0;
    virtual void onPermission(bool ok, const std::string& message) = 0;

    // The rest of what a kit can report. A listener that has no use for them need not say so.
    virtual void onFetchFriends(bool /*ok*/, const std::string& /*message*/) {}
    virtual void onInvitableFriends(const std::vector<SocialUser>& /*friends*/) {}
    virtual void onInviteByIdsResult(bool /*ok*/, const std::string& /*message*/) {}
    virtual void onInviteResult(bool /*ok*/, const std::string& /*message*/) {}
    virtual void onUserInfo(const SocialUser& /*user*/) {}
    virtual void onAskGiftResult(bool /*ok*/, const std::string& /*message*/) {}
    virtual void onSendGiftResult(bool /*ok*/, const std::string& /*message*/) {}

protected:
    ~LoginListener() = default;
};

class ShareListener {
public:
    virtual void onShareState(const ShareReport& report) = 0;

protected:
    ~ShareListener() = default;
};

/// Sharing, and the login that some of it needs. The host supplies the instance; it reports on the main thread.
class SocialKit : public Service<SocialKit> {
public:
    virtual ~SocialKit() = default;

    virtual void initLogin() {}
    virtual void initSharing() {}

    virtual void share(const ShareRequest& request) = 0;
    virtual bool isLoggedIn() const = 0;
    virtual void login() = 0;

    /// A listener is not owned, and may be null.
    LoginListener* loginListener() const { return loginListener_; }
    void setLoginListener(LoginListener* listener) { loginListener_ = listener; }
    ShareListener* shareListener() const { return shareListener_; }
    void setShareListener(ShareListener* listener) { shareListener_ = listener; }

private:
    LoginListener* loginListener_ = nullptr;
    ShareListener* shareListener_ = nullptr;
};

}  // namespace engine
