/*
 * Passes each question to the host by method name and turns its text answers into C++ values.
 */
#include "Util/Util.h"

#include "Common/Prelude.h"
#include "Platform/HostMethods.h"

namespace vantor {

std::string Util::getVersion() {
    return HostMethods::instance().call("getVersion", HostMethods::kReturnsText).value_or("");
}

bool Util::getPermissionStatus() {
    // No answer compares unequal to "1", so it counts as not granted.
    return HostMethods::instance().call("getPermissionStatus", HostMethods::kReturnsText) == "1";
}

void Util::requestPermission() {
    HostMethods::instance().call("requestPermission", HostMethods::kReturnsNothing);
}

}  // namespace vantor
