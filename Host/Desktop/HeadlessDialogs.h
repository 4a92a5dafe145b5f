/*
 * Answers every question with a fixed value: each asking method hands it to `reply`, which posts
 * it to the timeline, so that callers get their answer later, just as they do from a real dialog.
 */
#pragma once

#include <iosfwd>

#include "Activity/Timeline.h"
#include "Desktop/Dialogs.h"

namespace host {

/// With nobody to ask: what would be shown is printed, shares are saved, and everything else is declined.
class HeadlessDialogs final : public Dialogs {
public:
    HeadlessDialogs(Timeline& timeline, std::ostream& output) : timeline_(timeline), output_(output) {}

    void showMessageBox(const std::string& text, const std::string& title) override;
    void openUrl(const std::string& url) override;

    void askForMicrophone(Answer<bool> answer) override { reply(answer, false); }
    void choosePhoto(Answer<std::optional<std::string>> answer) override { reply(answer, std::nullopt); }
    void chooseShareTarget(Answer<std::optional<ShareTarget>> answer) override {
        reply(answer, ShareTarget::PicturesFolder);
    }
    void composeMail(const engine::ShareRequest& /*request*/, Answer<bool> answer) override { reply(answer, false); }

    std::string picturesFolder() const override;

private:
    // Answer and value are captured as copies, since the caller's own may be gone by the time the
    // closure runs. `this` is not captured.
    void reply(const auto& answer, auto value) {
        timeline_.post([answer, value] { answer(value); });
    }

    Timeline& timeline_;
    std::ostream& output_;
};

}  // namespace host
