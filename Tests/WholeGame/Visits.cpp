/*
 * Compares what is on the screen at each look with the look before, and counts the listed pages
 * and overlays that are new. shownNow() collects the names, look() turns them into counts, and
 * missed() and summary() read those counts.
 */
#include "WholeGame/Visits.h"

#include <algorithm>
#include <array>
#include <typeinfo>
#include <utility>

#include <fmt/core.h>

#include "Script/Screen.h"

namespace testing_support {
namespace {

constexpr std::array kPagesAndOverlays{
    // The menus
    "VideoPlayerSceneLayer", "Home", "Option", "Info", "Help", "HelpQuickStartGuide", "Permission", "AlertBox",
    // The lobby
    "WaitingStatus", "WaitingStatusPopup", "CheckIn", "CheckInPopup",
    // The games
    "Racing", "RacingGameGetReady", "RacingOverview", "RacingDetail", "Overtake", "FallBehind", "GameFinish",
    "SyncingData", "RaceRecord", "Battle", "BattleRecord",
    // The profiles
    "SetupProfile", "NewProfile", "InputBox", "SelectPhoto", "CropImage", "ViewProfile", "ListAllRecord",
    "Achievement"};

bool isPageOrOverlay(const engine::Node& node) {
    // Remembered, since the monkey has every node of a page asked about after every event.
    static std::map<const std::type_info*, bool> answers;
    // A new type goes in as false and has its name looked up once; later nodes of that type take
    // the stored answer.
    const auto [answer, isNew] = answers.try_emplace(&typeid(node));
    if (isNew) answer->second = std::ranges::count(kPagesAndOverlays, host::classNameOf(node)) > 0;
    return answer->second;
}

std::vector<std::string> shownNow() {
    std::vector<std::string> shown;
    const auto add = [&](const engine::Node& node) {
        if (node.isVisible() && isPageOrOverlay(node)) shown.push_back(host::classNameOf(node));
    };
    if (const engine::Node* page = host::runningPage()) {
        add(*page);
        // Only direct children are asked, so an overlay nested deeper is not seen.
        for (const auto& child : page->children()) add(*child);
    }
    return shown;
}

}  // namespace

void Visits::look() {
    // The old list is handed out as the new one goes in. Home, then Home with AlertBox, then Home
    // gives each a count of 1; an AlertBox that returns later makes it 2.
    const auto before = std::exchange(lastShown_, shownNow());
    for (const std::string& name : lastShown_) {
        if (std::ranges::count(before, name) == 0) ++counts_[name];
    }
}

std::vector<std::string> Visits::missed() const {
    std::vector<std::string> names(kPagesAndOverlays.begin(), kPagesAndOverlays.end());
    // An entry exists only once look() has raised it, so being in the map means at least one
    // visit.
    std::erase_if(names, [this](const std::string& name) { return counts_.contains(name); });
    return names;
}

std::string Visits::summary() const {
    std::string line;
    for (const auto& [name, count] : counts_) line += fmt::format("{}{} {}", line.empty() ? "" : ", ", name, count);
    return line;
}

}  // namespace testing_support
