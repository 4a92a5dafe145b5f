#include "Core/Settings.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Core/Files.h"
#include "Core/Log.h"

namespace engine {
namespace {

using nlohmann::json;
using Values = std::map<std::string, std::string>;

constexpr auto kFileName = "settings.json";
constexpr auto kDamagedFileName = "settings.json.damaged";
// The game stores flat values. The limits leave room for anything a person adds, and keep a hostile file from taking
// all memory, or all the stack.
constexpr std::size_t kLargestFile = 1 << 20;
constexpr int kDeepest = 32;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr auto kSpace = " \t\n\r";

/// Just past the string that begins at `at`.
std::size_t endOfString(std::string_view text, std::size_t at) {
    for (++at; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] == '\\') ++at;
    }
    return at + 1;
}

/// Just past the character at `at`, or past the string that begins there; `depth` follows the arrays and objects.
std::size_t step(std::string_view text, std::size_t at, int& depth) {
    if (text[at] == '"') return endOfString(text, at);
    if (text[at] == '[' || text[at] == '{') ++depth;
    if (text[at] == ']' || text[at] == '}') --depth;
    return at + 1;
}

/// How deep arrays and objects nest in the text, which need not be valid.
int depthOf(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    for (std::size_t at = 0; at < text.size();) {
        at = step(text, at, depth);
        deepest = std::max(deepest, depth);
    }
    return deepest;
}

/// Just past the value that begins at `at`, in an object's valid text.
std::size_t endOfValue(std::string_view text, std::size_t at) {
    if (text[at] == '"') return endOfString(text, at);
    if (text[at] != '[' && text[at] != '{') return text.find_first_of(",} \t\n\r", at);
    int depth = 0;
    do {
        at = step(text, at, depth);
    } while (depth > 0);
    return at;
}

/// The members of an object's valid text, each value as it is written there.
Values membersOf(std::string_view text) {
    Values values;
    for (std::size_t at = text.find('{') + 1; (at = text.find('"', at)) != text.npos;) {
        const std::size_t keyEnd = endOfString(text, at);
        const std::string key = json::parse(text.substr(at, keyEnd - at)).get<std::string>();
        const std::size_t valueBegin = text.find_first_not_of(kSpace, text.find(':', keyEnd) + 1);
        at = endOfValue(text, valueBegin);
        values[key] = text.substr(valueBegin, at - valueBegin);
    }
    return values;
}

/// One member to a line, as a person would write them, or packed as close as they go.
std::string layout(const Values& values, bool isIndented) {
    if (values.empty()) return "{}\n";
    std::string text = "{";
    for (const auto& [key, value] : values) {
        if (isIndented) text += "\n  ";
        text += json(key).dump() + (isIndented ? ": " : ":") + value + ',';
    }
    text.back() = isIndented ? '\n' : '}';
    return isIndented ? text + "}\n" : text;
}

}  // namespace

Settings::Settings() {
    const std::string path = Files::instance().pathForWriting(kFileName);
    std::string fault;
    const std::optional<std::string> text = Files::instance().readFile(path, kLargestFile, fault);
    std::string_view object = text ? *text : std::string_view();
    if (object.starts_with(kByteOrderMark)) object.remove_prefix(kByteOrderMark.size());

    if (!text) {
        // Missing, or what the fault says.
    } else if (depthOf(object) > kDeepest) {
        fault = fmt::format("nests deeper than {} levels", kDeepest);
    } else if (!json::accept(object) || object[object.find_first_not_of(kSpace)] != '{') {
        fault = "is damaged";
    } else {
        values_ = membersOf(object);
        sizeRead_ = text->size();
    }
    if (!fault.empty()) logLine("{} {}; using the default settings", path, fault);
    isDamaged_ = !fault.empty();
}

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
    const auto value = values_.find(key);
    return value == values_.end() ? json() : json::parse(value->second);
}

void Settings::store(const std::string& key, const json& value) {
    if (find(key) == value) return;
    values_[key] = value.dump();
    ownKeys_.insert(key);
    write();
}

void Settings::write() {
    // What is set still holds for the run.
    if (Files::instance().isReadOnly()) return;
    Values own;
    for (const std::string& key : ownKeys_) own.emplace(key, values_.at(key));
    // One member to a line, unless that would make a file of many members packed close grow by more than the game's.
    std::string text = layout(values_, /*isIndented=*/true);
    if (text.size() > sizeRead_ + layout(own, /*isIndented=*/true).size()) text = layout(values_, /*isIndented=*/false);

    // Such a file would not be read again, so the one there is better kept.
    if (text.size() > kLargestFile) {
        logLine("Cannot write {}: it would be larger than {} bytes", Files::instance().pathForWriting(kFileName),
                kLargestFile);
        return;
    }
    if (isLeftAlone_ || (isDamaged_ && !keepDamaged())) return;
    Files::instance().replaceFile(kFileName, text, /*asRegularFile=*/true);
}

// Most often a person's file with a slip in it. It is moved aside whole and unread, so that neither its size nor a link
// to it matter. A pipe or a device holds nothing to keep, and a folder is never replaced anyway.
bool Settings::keepDamaged() {
    const Files& files = Files::instance();
    const std::string path = files.pathForWriting(kFileName);
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        // What cannot be kept is better left where it is, and the settings unstored.
        isLeftAlone_ = !files.moveFile(kFileName, kDamagedFileName);
        if (isLeftAlone_) return false;
        logLine("Kept {} as {}", path, files.pathForWriting(kDamagedFileName));
    }
    isDamaged_ = false;
    return true;
}

}  // namespace engine
