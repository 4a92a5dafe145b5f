#pragma once

#include "Activity/Timeline.h"
#include "Desktop/Dialogs.h"

namespace host {

/// Sharing as a desktop can really do it: into the pictures folder, or by mail. There is no social account.
class SharePanel final : public engine::SocialKit {
public:
    SharePanel(Timeline& timeline, Dialogs& dialogs) : timeline_(timeline), dialogs_(dialogs) {}

    void share(const engine::ShareRequest& request) override;
    bool isLoggedIn() const override { return false; }
    void login() override;

private:
    void shareTo(std::optional<ShareTarget> target, const engine::ShareRequest& request);
    bool save(const engine::ShareRequest& request) const;
    void reportOutcome(bool succeeded, const std::string& error);
    void report(const engine::ShareReport& report);

    Timeline& timeline_;
    Dialogs& dialogs_;
    bool isOpen_ = false;
};

}  // namespace host
