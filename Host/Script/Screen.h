#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Scene/Survey.h"

/// What is on the screen, in the words that scripts use.
namespace host {

/// The layer of the running scene, or null once the game has ended.
engine::Node* runningPage();
std::string runningPageName();
/// Without the namespace.
std::string classNameOf(const engine::Node& node);

/// A picture's name from the picture folder, or a text with `\n` for each line break.
std::string nameOf(const engine::Appearance& appearance);
std::optional<engine::Shown> findTopMost(std::string_view name);

/// The page, what it shows and what keeps sounding, a line each.
std::string dump();

}  // namespace host
