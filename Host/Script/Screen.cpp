/*
 * Puts the running scene and its sound into the words that scripts use, to find a thing by name or
 * to print the whole state. Lookup and dump walk the same survey and name its entries through the
 * same function, so both speak of a thing in the same way.
 */
#include "Script/Screen.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>
#include <fmt/core.h>

#include "Config/Config.h"
#include "Core/Text.h"
#include "Media/Audio.h"
#include "Scene/Director.h"

namespace host {

using namespace engine;

Node* runningPage() {
    const Scene* scene = Director::instance().runningScene();
    return scene && !scene->children().empty() ? scene->children().front().get() : nullptr;
}

std::string classNameOf(const Node& node) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled.get();
    // Without a colon `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name stays:
    // `a::Menu` and `Menu` both give `Menu`.
    return name.substr(name.rfind(':') + 1);
}

std::string runningPageName() {
    const Node* page = runningPage();
    return page ? classNameOf(*page) : "";
}

std::string nameOf(const Appearance& appearance) {
    const std::string folder = vantor::Config::returnPath("");
    // A text that happens to start with the folder's path is kept whole, as is a picture from
    // elsewhere.
    const bool isInFolder = appearance.kind == Appearance::Kind::Picture && appearance.name.starts_with(folder);
    return onOneLine(std::string_view(appearance.name).substr(isInFolder ? folder.size() : 0));
}

std::optional<Shown> findTopMost(std::string_view name) {
    const std::string wanted = onOneLine(name);
    std::optional<Shown> topMost;
    for (const Shown& shown : surveyRunningScene()) {
        // A later match replaces an earlier one, so this is the topmost only while the survey runs
        // from bottom to top.
        if (nameOf(shown.appearance) == wanted) topMost = shown;
    }
    return topMost;
}

std::string dump() {
    std::string lines = fmt::format("page {}\n", runningPageName());
    for (const Shown& shown : surveyRunningScene()) {
        const bool isText = shown.appearance.kind == Appearance::Kind::Text;
        lines += fmt::format("{} {}\n", isText ? "text" : "picture", nameOf(shown.appearance));
    }

    const Audio& audio = Audio::instance();
    if (!audio.music().empty()) lines += fmt::format("music {:g} {}\n", audio.musicVolume(), audio.music());
    for (const auto& effect : audio.soundingEffects()) {
        if (effect.loops) lines += fmt::format("loop {}\n", effect.file);
    }
    return lines + "end\n";
}

}  // namespace host
