#include "Core/Settings.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Core/Files.h"
#include "Core/Log.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr auto kFileName = "settings.json";

json readValues() {
    const std::string path = Files::instance().pathForWriting(kFileName);
    const std::ifstream file(path);
    if (!file) return json::object();

    std::ostringstream text;
    text << file.rdbuf();
    json values = json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (values.is_object()) return values;

    logLine("{} is damaged; using the default settings", path);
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
    Files::instance().replaceFile(kFileName, values_->dump(2) + '\n');
}

}  // namespace engine
