#pragma once

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <variant>

#include "Activity/Timeline.h"
#include "Desktop/Dialogs.h"
#include "Render/Image.h"

namespace host {

/// The camera and the album. A photo is stored in `head_image` and the game is told its name; if there is none to be
/// had the user is told why, and the game nothing. A request made while another is under way is dropped.
class PhotoPicker {
public:
    PhotoPicker(Timeline& timeline, Dialogs& dialogs) : timeline_(timeline), dialogs_(dialogs) {}

    void takePicture();
    void pickFromAlbum();
    /// The next request is answered with this file, and nobody is asked.
    void prepare(std::string path) { prepared_ = std::move(path); }

private:
    /// A photo, or what the user is told of why there is none.
    using Source = std::function<std::variant<engine::Image, std::string>()>;

    /// One of the two is empty.
    struct Outcome {
        std::string storedName;
        std::string complaint;
    };

    static Outcome store(const Source& source);

    bool needsUser();
    void importFile(const std::string& path);
    void beginImport(Source source);
    void finish();

    Timeline& timeline_;
    Dialogs& dialogs_;
    std::optional<std::string> prepared_;
    std::future<Outcome> outcome_;
    bool isBusy_ = false;
};

}  // namespace host
