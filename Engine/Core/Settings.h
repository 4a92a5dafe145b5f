#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Core/Service.h"

namespace engine {

/// Values stored by key in `settings.json`. Every change is written at once.
/// A value that is missing or of another kind, like everything in a damaged file, reads as the fallback. Only a
/// regular file of at most 1 MiB, nested at most 32 deep, is read; anything else is damaged too. Values that the game
/// has not set are written back as the file had them, so the file grows by no more than the game's own values. A
/// damaged file is kept as `settings.json.damaged` before the first write takes its place.
class Settings : public Service<Settings> {
public:
    Settings();
    ~Settings();

    bool getBool(const std::string& key, bool fallback) const;
    int getInt(const std::string& key, int fallback) const;
    float getFloat(const std::string& key, float fallback) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);

private:
    nlohmann::json find(const std::string& key) const;
    void store(const std::string& key, const nlohmann::json& value);
    void write();
    bool keepDamaged();

    /// Each value as JSON text: the game's own as it writes them, any other as the file had it.
    std::map<std::string, std::string> values_;
    std::set<std::string> ownKeys_;
    std::size_t sizeRead_ = 0;
    /// Whether the file was damaged and is yet to be moved aside, and whether it could not be.
    bool isDamaged_ = false;
    bool isLeftAlone_ = false;
};

}  // namespace engine
