/*
 * Keeps functions under a name together with a signature and runs them on request, so one name can
 * have both forms. Adding the same pair again replaces the earlier function.
 */
#include "Platform/HostMethods.h"

namespace engine {

void HostMethods::addProcedure(const std::string& name, std::function<void()> procedure) {
    // Wrapped to return an empty text, so that `call` can treat both forms alike; only an unknown
    // pair gives no value.
    methods_[{name, kReturnsNothing}] = [procedure = std::move(procedure)] {
        procedure();
        return std::string();
    };
}

void HostMethods::addTextFunction(const std::string& name, std::function<std::string()> function) {
    methods_[{name, kReturnsText}] = std::move(function);
}

std::optional<std::string> HostMethods::call(const std::string& name, const std::string& signature) const {
    const auto found = methods_.find({name, signature});
    if (found == methods_.end()) return std::nullopt;
    return found->second();
}

}  // namespace engine
