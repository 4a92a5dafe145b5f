#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Platform/Desktop.h"
#include "Platform/SocialKit.h"

namespace host {

enum class ShareTarget { PicturesFolder, Mail };

/// All that the host shows or asks outside the game's window.
/// No call waits for the user: each answer comes later, from the timeline, and is empty if the user declined.
class Dialogs : public engine::Desktop {
public:
    template <class T>
    using Answer = std::function<void(T)>;

    virtual void askForMicrophone(Answer<bool> answer) = 0;
    virtual void choosePhoto(Answer<std::optional<std::string>> answer) = 0;
    virtual void chooseShareTarget(Answer<std::optional<ShareTarget>> answer) = 0;
    /// Answers whether a mail program took it.
    virtual void composeMail(const engine::ShareRequest& request, Answer<bool> answer) = 0;

    virtual std::string picturesFolder() const = 0;

protected:
    /// In the writable directory, for when there is no user with a pictures folder.
    static constexpr auto kSharedFolder = "shared";
};

}  // namespace host
