#pragma once

#include <vector>

#include "Activity/Timeline.h"
#include "Desktop/ChildProgram.h"
#include "Desktop/Dialogs.h"

namespace host {

/// The desktop's own dialogs, browser and mail program. Each is a program beside the game, whose frames go on.
class NativeDialogs final : public Dialogs {
public:
    explicit NativeDialogs(Timeline& timeline) : timeline_(timeline) {}

    void showMessageBox(const std::string& text, const std::string& title) override;
    void openUrl(const std::string& url) override;

    void askForMicrophone(Answer<bool> answer) override;
    void choosePhoto(Answer<std::optional<std::string>> answer) override;
    void chooseShareTarget(Answer<std::optional<ShareTarget>> answer) override;
    void composeMail(const engine::ShareRequest& request, Answer<bool> answer) override;

    std::string picturesFolder() const override;

private:
    using Result = ChildProgram::Result;

    void showDialog(const std::string& title, std::vector<std::string> options, Answer<Result> answer);
    void start(std::vector<std::string> words, ChildProgram::Life life, Answer<Result> answer);

    Timeline& timeline_;
};

}  // namespace host
