/*
 * Builds the host's services around the game's runtime, registers the methods the game calls by
 * name, and then launches the game. Calls for recording, photos and permission are passed on to
 * the member that handles them.
 */
#include "Activity/Activity.h"

#include "AppDelegate/AppDelegate.h"
#include "Desktop/HeadlessDialogs.h"
#include "Desktop/NativeDialogs.h"

namespace host {
namespace {

using namespace engine;

std::unique_ptr<Dialogs> makeDialogs(const Options& options, Timeline& timeline, std::ostream& output) {
    if (options.runtime.headless) return std::make_unique<HeadlessDialogs>(timeline, output);
    return std::make_unique<NativeDialogs>(timeline);
}

}  // namespace

// Permission calls its callback from its own constructor, so recorder_ has to be constructed
// before permission_. The declaration order in the class sees to that.
Activity::Activity(const Options& options, std::ostream& output)
    : output_(output),
      tape_(Recorder::decode(options.recording)),
      dialogs_(makeDialogs(options, timeline_, output)),
      sharePanel_(timeline_, *dialogs_),
      runtime_(options.runtime),
      recorder_(timeline_, clock_, tape_),
      permission_(timeline_, *dialogs_, [this](bool granted) { recorder_.setPermitted(granted); }),
      photoPicker_(timeline_, *dialogs_) {
    Files::instance().mount("/mnt/sdcard/", Files::instance().writablePath() + "sdcard/");
    // A headless or scripted run has no user to ask, so permission is granted for this run without
    // a dialog.
    if (options.runtime.headless || !options.script.empty()) permission_.dictate(true);
    addHostMethods();
    // The mount and the host methods come first, because the game may use them while it launches.
    runtime_.launch(std::make_unique<vantor::AppDelegate>());
    // Restarted so that the time spent on launching does not count as elapsed.
    clock_.restart();
}

void Activity::addHostMethods() {
    HostMethods& methods = HostMethods::instance();
    methods.addProcedure("startRecorder", [this] { recorder_.setStarted(true); });
    methods.addProcedure("stopRecorder", [this] { recorder_.setStarted(false); });
    methods.addProcedure("showPickerTakePicture", [this] { photoPicker_.takePicture(); });
    methods.addProcedure("showPickerAlbum", [this] { photoPicker_.pickFromAlbum(); });
    methods.addProcedure("requestPermission", [this] { permission_.request(); });
    methods.addTextFunction("getPermissionStatus", [this] { return permission_.isGranted() ? "1" : "0"; });
    methods.addTextFunction("getVersion", [] { return VANTOR_VERSION; });
}

bool Activity::hasMetBrokenAsset() const {
    TextureCache::instance().finishLoading();
    return Files::instance().hasMetBrokenAsset();
}

}  // namespace host
