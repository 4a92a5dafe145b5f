/*
 * Pages register here as the one receiver of station codes, and the host is called only when
 * recording really changes.
 */
#include "VTRecorder/VTRecorder.h"

#include "Config/Config.h"
#include "Platform/HostMethods.h"

namespace vantor {

VTRecorderDelegate::~VTRecorderDelegate() {
    // A page that a later one has replaced as receiver must not clear its successor.
    if (VTRecorder::delegate == this) VTRecorder::delegate = nullptr;
}

void VTRecorderDelegate::listenToStation() {
    VTRecorder::delegate = this;
    Config::vtRecorder->startRecorder();
}

void VTRecorder::startRecorder() {
    if (!std::exchange(recording, true)) HostMethods::instance().call("startRecorder", HostMethods::kReturnsNothing);
}

void VTRecorder::stopRecorder() {
    if (std::exchange(recording, false)) HostMethods::instance().call("stopRecorder", HostMethods::kReturnsNothing);
}

}  // namespace vantor
