#include <filesystem>
#include <map>

#include "Media/MediaTrack.h"
#include "Render/FrameSheet.h"
#include "Support/EngineTest.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = VANTOR_BUILD_DIR "/assets";

bool isPicture(const std::string& name) {
    const auto image = Image::load(kAssets / name);
    return image && std::ranges::any_of(image->pixels(), [](Color pixel) { return pixel.alpha != kTransparent; });
}

bool isFont(const std::string& name) {
    return FontCache::instance().get(name) != nullptr;
}

bool isSheet(const std::string& name) {
    return static_cast<bool>(FrameSheet(name).frame("wating_status_signal_4.png").texture);
}

bool isSound(const std::string& name) {
    return Audio::instance().playEffect(name) != 0;
}

bool isVideo(const std::string& name) {
    const auto pictures = MediaTrack::open(kAssets / name, MediaTrack::Kind::Pictures);
    const auto sound = MediaTrack::open(kAssets / name, MediaTrack::Kind::Sound);
    if (!pictures || !sound || sound->readSamples().empty()) return false;

    for (int quarter = 0; quarter < 4 * pictures->length(); ++quarter) {
        if (!pictures->advanceTo(quarter / 4.0)) return false;
    }
    return true;
}

bool isLicence(const std::string& name) {
    return !readFile(kAssets / name).empty();
}

using BuiltAssets = EngineTest;

TEST_F(BuiltAssets, EveryFileDecodes) {
    const std::map<std::string, bool (*)(const std::string&)> checks{
        {".png", isPicture}, {".jpg", isPicture}, {".ttf", isFont},    {".plist", isSheet},
        {".mp3", isSound},   {".mp4", isVideo},   {".txt", isLicence},
    };
    std::map<std::string, int> counts;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
        const std::string name = entry.path().lexically_relative(kAssets);
        if (entry.is_directory() || name.starts_with('.')) continue;

        const auto check = checks.find(entry.path().extension());
        ASSERT_NE(check, checks.end()) << name << " is of no known kind";
        EXPECT_TRUE(check->second(name)) << name;
        ++counts[check->first];
    }
    EXPECT_EQ(counts.size(), checks.size()) << "a whole kind of file is missing";
}

}  // namespace
}  // namespace testing_support
