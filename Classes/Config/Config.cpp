#include "Config/Config.h"

#include <algorithm>
#include <limits>
#include <set>

#include "Core/Files.h"
#include "Core/Log.h"
#include "Core/Settings.h"
#include "Database/Database.h"
#include "Scene/Director.h"

namespace vantor {

void Config::setup() {
    if (!vtRecorder) vtRecorder.emplace();

    visibleSize = Director::instance().visibleSize();
    origin = Director::instance().visibleOrigin();
    centerX = visibleSize.width / 2;
    centerY = visibleSize.height / 2;
    logLine("Visible Size Width:{:f} Height {:f}", visibleSize.width, visibleSize.height);
    logLine("Origin x:{:f} y:{:f}", origin.x, origin.y);

    leftRightMargin = (visibleSize.width - designResolutionSize.width) / 2;
    unSeeMargin = (unSeeWidth - visibleSize.width) / 2;
    logLine("left right margin {:f}", leftRightMargin);

    setupAchievement();
    contestants.clear();
}

int Config::nextGameNumber() {
    // The settings may have been lost, reset or left unwritten, and the records may be out of reach: each may know of
    // a game that the other does not. A counter that no number can follow is left out, as the records leave out such
    // numbers.
    constexpr int kLargest = std::numeric_limits<int>::max();
    int counter = Settings::instance().getInt(kGameCounterKey, 0);
    if (counter == kLargest) counter = 0;
    const int last = std::max(counter, Database::getIntance().selectLastGameRound());
    // The largest would be left out in its turn, and the same number would come again after it. From there on the
    // counter holds the last number given, before which no number is sought.
    if (last < kLargest - 1) return last + 1;
    return Database::getIntance().selectFreeGameRoundAfter(counter < kLargest - 1 ? counter : 0);
}

int Config::freeGameNumber(int shown) {
    const bool isFree =
        shown > 0 && shown < std::numeric_limits<int>::max() && !Database::getIntance().isGameRoundTaken(shown);
    return isFree ? shown : nextGameNumber();
}

std::string Config::unsavedNotice(std::string_view what) {
    const Database& database = Database::getIntance();
    if (database.isStorable()) return {};
    // Records that can be read are on the screen, however they were reached.
    const std::string_view why = database.isDiskFull()   ? "The disk is full"
                                 : database.isReadable() ? "The records can only be read"
                                                         : "The records cannot be opened";
    return fmt::format("{},\nso {} will not be saved.", why, what);
}

std::string Config::returnPath(std::string_view name) {
    return fmt::format("{}/{}", filepathImage, name);
}

std::string Config::getPathWithFolder(std::string_view name) {
    return fmt::format("{}{}", Files::instance().writablePath(), name);
}

std::string Config::getHeadImagePath(std::string_view fileName, std::string_view sizeName) {
    if (photoName(fileName).empty()) return returnPath(fmt::format("head_image/{}.png", sizeName));
    return getPathWithFolder(fmt::format("{}/{}", headImageCrop, fileName));
}

void Config::clearMyCache() {
    Director::instance().purgeCachedData();
}

std::array<int, 8> Config::convertToBinary(unsigned value) {
    std::array<int, 8> bits{};
    for (int& bit : bits) {
        bit = static_cast<int>(value % 2);
        value /= 2;
    }
    return bits;
}

bool Config::isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of({"/\0", 2}) == std::string_view::npos;
}

std::string_view Config::photoName(std::string_view storedName) {
    if (storedName.empty() || isPlainFileName(storedName)) return storedName;
    // The database may have been written by anything, and its photos are drawn in every frame of some pages.
    static std::set<std::string, std::less<>> reported;
    if (reported.emplace(storedName).second) {
        logLine("The photo {:?} is not shown: that is not a plain file name.", storedName);
    }
    return {};
}

}  // namespace vantor
