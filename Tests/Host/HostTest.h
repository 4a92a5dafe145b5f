#pragma once

#include <map>
#include <optional>

#include "ImagePicker/ImagePicker.h"
#include "Support/GameTest.h"
#include "Util/Util.h"
#include "VTRecorder/VTRecorder.h"

namespace testing_support {

/// What the host has told the game.
struct Heard {
    std::vector<int> commands;
    std::vector<double> commandTimes;  ///< in seconds of engine time
    std::vector<std::string> photos;
    std::vector<bool> permissions;
    std::vector<ShareState> shareStates;
    std::vector<Vec2> touches;  ///< where each began, moved to and ended
};

/// A page that takes every answer of the host. Command 0 and the back key end the game.
class ProbePage final : public Layer,
                        public vantor::VTRecorderDelegate,
                        public vantor::ImagePickerDelegate,
                        public vantor::UtilDelegate,
                        public ShareListener {
public:
    explicit ProbePage(Heard& heard);
    ~ProbePage() override;

    using VTRecorderDelegate::listenToStation;

private:
    void getCMD(int code) override;
    void didFinishPickingImage(const std::string& fileName) override { heard_.photos.push_back(fileName); }
    void didPermissionRequestDone(bool granted) override { heard_.permissions.push_back(granted); }
    void onShareState(const ShareReport& report) override { heard_.shareStates.push_back(report.state); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { heard_.touches.push_back(touch.location); }
    void onTouchEnded(const Touch& touch) override { heard_.touches.push_back(touch.location); }
    void onKeyReleased(KeyCode /*key*/) override { Director::instance().end(); }

    Heard& heard_;
};

/// The real host around a `ProbePage`.
class HostTest : public GameTest {
protected:
    ~HostTest() override;

    /// Launches the game, and puts the page in the place of its first.
    ProbePage& probe();
    /// The same, with the recorder started.
    ProbePage& listen();
    /// Asks the host for something as the game does, and checks that no answer comes inside the call.
    void ask(const std::function<void()>& request);

    /// The next launch takes the windowed paths, on drivers that need no display or sound card.
    void useWindow();
    /// Until the test ends.
    void setEnvironment(const std::string& name, const std::string& value);

    /// A recording of one burst for each code, each beginning at its time in seconds.
    std::string recordingOf(const std::map<double, int>& codesByTime);

    Heard heard;

private:
    std::map<std::string, std::optional<std::string>> environmentBefore_;
};

}  // namespace testing_support
