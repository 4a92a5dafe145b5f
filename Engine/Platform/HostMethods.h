#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "Core/Service.h"

namespace engine {

/// The static methods of the host activity, which the game looks up by name and signature.
class HostMethods : public Service<HostMethods> {
public:
    static constexpr auto kReturnsNothing = "()V";
    static constexpr auto kReturnsText = "()Ljava/lang/String;";

    void addProcedure(const std::string& name, std::function<void()> procedure);
    void addTextFunction(const std::string& name, std::function<std::string()> function);

    /// Answers the method's text, which is empty for "()V", or nothing when the host has no such method.
    std::optional<std::string> call(const std::string& name, const std::string& signature) const;

private:
    std::map<std::pair<std::string, std::string>, std::function<std::string()>> methods_;
};

}  // namespace engine
