/*
 * Turns each request into the words of a zenity, xdg-open or xdg-email command, and the program's
 * status or output into the caller's answer. Dialogs pass through `showDialog`, the rest go
 * straight to `start`. There the timeline polls the program until it has ended, and then runs the
 * handler, so no method here waits.
 */
#include "Desktop/NativeDialogs.h"

#include <memory>

#include "Core/Files.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Desktop/UserFolders.h"

namespace host {
namespace {

using namespace engine;
using enum ChildProgram::Life;

/// One word, so that no text can pass for an option of its own; and valid UTF-8, without which there is no dialog.
std::string option(std::string_view name, std::string_view text) {
    return fmt::format("--{}={}", name, encodeUtf8(decodeUtf8(text)));
}

}  // namespace

void NativeDialogs::showMessageBox(const std::string& text, const std::string& title) {
    showDialog(title, {"--info", "--no-markup", "--width=320", option("text", text)}, [=](const Result& result) {
        // A closed dialog has some other status. Only a message whose program failed to start or
        // was killed is logged instead. `[=]` copies both strings, which the handler needs after
        // this call has returned.
        if (result.status == Result::kDidNotFinish) logLine("{}: {}", title, text);
    });
}

void NativeDialogs::openUrl(const std::string& url) {
    // Anything else could be an option, or a file to be run.
    if (!url.starts_with("https://") && !url.starts_with("http://")) return logLine("{} is no web address", url);

    // A program that could not be started has status -1, so it leads to the message box as well.
    // The handler uses `this`, so this object must still exist when the timeline runs it.
    start({"xdg-open", url}, Independent, [this, url](const Result& result) {
        if (result.status != 0) showMessageBox("No browser could open " + url, "Vantor");
    });
}

void NativeDialogs::askForMicrophone(Answer<bool> answer) {
    showDialog("Microphone",
               {"--question", "--icon-name=audio-input-microphone", "--no-wrap", "--ok-label=Allow",
                "--cancel-label=Deny", "--text=Allow Vantor to listen to the race station through the microphone?"},
               [answer = std::move(answer)](const Result& result) { answer(result.status == 0); });
}

void NativeDialogs::choosePhoto(Answer<std::optional<std::string>> answer) {
    showDialog("Choose a Photo",
               {"--file-selection", option("filename", picturesFolder() + '/'),
                "--file-filter=Pictures | *.jpg *.jpeg *.png *.webp *.gif *.bmp *.tif *.tiff "
                "*.JPG *.JPEG *.PNG *.WEBP *.GIF *.BMP *.TIF *.TIFF",
                "--file-filter=All files | *"},
               [answer = std::move(answer)](const Result& result) {
                   // The output counts as a path only with status 0; a cancelled or failed dialog
                   // gives an empty answer.
                   answer(result.status == 0 ? std::optional(result.output) : std::nullopt);
               });
}

void NativeDialogs::chooseShareTarget(Answer<std::optional<ShareTarget>> answer) {
    static constexpr auto kMailButton = "Send by Mail";
    showDialog("Share",
               {"--question", "--icon-name=image-x-generic", "--no-wrap", "--ok-label=Save to Pictures",
                "--cancel-label=Cancel", option("extra-button", kMailButton), "--text=Where should this picture go?"},
               [answer = std::move(answer)](const Result& result) {
                   // zenity prints an extra button's label and ends with status 1, as it does for
                   // Cancel, so the output has to be looked at before the status.
                   if (result.output == kMailButton) return answer(ShareTarget::Mail);
                   answer(result.status == 0 ? std::optional(ShareTarget::PicturesFolder) : std::nullopt);
               });
}

void NativeDialogs::composeMail(const ShareRequest& request, Answer<bool> answer) {
    start({"xdg-email", "--utf8", "--subject", request.title, "--body", request.text + '\n' + request.link, "--attach",
           Files::instance().pathForWriting(request.image)},
          Independent, [answer = std::move(answer)](const Result& result) { answer(result.status == 0); });
}

std::string NativeDialogs::picturesFolder() const {
    // The argument of `value_or` is evaluated first, so the shared folder's path is asked for even
    // when the user has a pictures folder.
    return userPicturesFolder().value_or(Files::instance().pathForWriting(kSharedFolder));
}

void NativeDialogs::showDialog(const std::string& title, std::vector<std::string> options, Answer<Result> answer) {
    // The program's name must come first, as `ChildProgram` looks up the first word in PATH.
    options.insert(options.begin(), {"zenity", option("title", title)});
    start(std::move(options), EndsWithUs, std::move(answer));
}

void NativeDialogs::start(std::vector<std::string> words, ChildProgram::Life life, Answer<Result> answer) {
    // Shared, because both closures need the program and a `ChildProgram` cannot be copied. It
    // lives until the timeline has dropped both, and for a dialog that is also what would close
    // it.
    const auto program = std::make_shared<ChildProgram>(std::move(words), life);
    timeline_.when([program] { return program->hasEnded(); },
                   [program, answer = std::move(answer)] { answer(program->result()); });
}

}  // namespace host
