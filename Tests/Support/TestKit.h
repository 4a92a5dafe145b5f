#pragma once

#include <string>
#include <vector>

#include "Platform/SocialKit.h"
#include "Scene/Director.h"

namespace testing_support {

/// A social kit that only notes what it is asked, and reports what the test tells it to.
/// Make it after the launch, and before the page that is to use it.
class TestKit final : public engine::SocialKit {
public:
    void share(const engine::ShareRequest& request) override { requests.push_back(request); }
    bool isLoggedIn() const override { return hasLogin; }
    void login() override { ++loginRequests; }

    void report(const engine::ShareReport& report) const {
        engine::Director::instance().deliver([&] {
            if (auto* listener = shareListener()) listener->onShareState(report);
        });
    }

    void finishLogin(bool ok, const std::string& message) {
        hasLogin = ok;
        engine::Director::instance().deliver([&] {
            if (auto* listener = loginListener()) listener->onLogin(ok, message);
        });
    }

    std::vector<engine::ShareRequest> requests;
    int loginRequests = 0;
    bool hasLogin = false;
};

}  // namespace testing_support
