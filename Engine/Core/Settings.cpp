#include "Core/Settings.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Core/Files.h"
#include "Core/Log.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr auto kFileName = "settings.json";
// The game stores flat values. The limits leave room for anything a person adds, and keep a hostile file from taking
// all memory, or all the stack.
constexpr std::size_t kLargestFile = 1 << 20;
constexpr int kDeepest = 32;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Just past the string that begins at `at`.
std::size_t endOfString(std::string_view text, std::size_t at) {
    for (++at; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] == '\\') ++at;
    }
    return at + 1;
}

/// How deep arrays and objects nest in the text, which need not be valid.
int depthOf(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '"') {
            at = endOfString(text, at) - 1;
        } else if (text[at] == '[' || text[at] == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (text[at] == ']' || text[at] == '}') {
            --depth;
        }
    }
    return deepest;
}

json readValues() {
    const std::string path = Files::instance().pathForWriting(kFileName);
    std::string fault;
    const std::optional<std::string> text = Files::instance().readFile(path, kLargestFile, fault);
    std::string_view object = text ? *text : std::string_view();
    if (object.starts_with(kByteOrderMark)) object.remove_prefix(kByteOrderMark.size());

    if (!text) {
        // Missing, or what the fault says.
    } else if (depthOf(object) > kDeepest) {
        fault = fmt::format("nests deeper than {} levels", kDeepest);
    } else if (json values = json::parse(object, nullptr, /*allow_exceptions=*/false); values.is_object()) {
        return values;
    } else {
        fault = "is damaged";
    }
    if (!fault.empty()) logLine("{} {}; using the default settings", path, fault);
    return json::object();
}

}  // namespace

Settings::Settings() : values_(std::make_unique<json>(readValues())) {}

Settings::~Settings() = default;

bool Settings::getBool(const std::string& key, bool fallback) const {
    const json value = find(key);
    return value.is_boolean() ? value.get<bool>() : fallback;
}

int Settings::getInt(const std::string& key, int fallback) const {
    const json value = find(key);
    const bool fits = value.is_number_integer() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max();
    return fits ? value.get<int>() : fallback;
}

float Settings::getFloat(const std::string& key, float fallback) const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    const json value = find(key);
    return value.is_number() ? static_cast<float>(std::clamp(value.get<double>(), -kLargest, kLargest)) : fallback;
}

void Settings::setBool(const std::string& key, bool value) {
    store(key, value);
}

void Settings::setInt(const std::string& key, int value) {
    store(key, value);
}

void Settings::setFloat(const std::string& key, float value) {
    // Through its shortest text, so that the file says 0.53 and not 0.5299999713897705.
    store(key, std::stod(fmt::format("{}", value)));
}

json Settings::find(const std::string& key) const {
    return values_->value(key, json());
}

void Settings::store(const std::string& key, const json& value) {
    if (find(key) == value) return;
    (*values_)[key] = value;
    Files::instance().replaceFile(kFileName, values_->dump(2) + '\n', /*asRegularFile=*/true);
}

}  // namespace engine
