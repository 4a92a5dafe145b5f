#pragma once

namespace vantor {

/// A page that listens to the station. It ignores every code that it does not handle.
class VTRecorderDelegate {
public:
    virtual void getCMD(int code) = 0;

protected:
    /// A page that goes while it is still the receiver leaves none.
    ~VTRecorderDelegate();

    /// Makes this page the receiver, and starts the recorder.
    void listenToStation();
};

/// The switch of the host's microphone.
class VTRecorder {
public:
    /// The page that station commands go to; they are dropped while there is none.
    static inline VTRecorderDelegate* delegate = nullptr;

    /// Each does nothing when the recorder is in that state already.
    void startRecorder();
    void stopRecorder();

private:
    bool recording = false;
};

}  // namespace vantor
