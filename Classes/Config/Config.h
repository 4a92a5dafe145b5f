#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Config/AchievementModel.h"
#include "Core/Geometry.h"
#include "Database/PlayerModel.h"
#include "Scene/Layer.h"
#include "VTRecorder/VTRecorder.h"

namespace vantor {

/// What every page shares: the screen's measures, resource names, the contestants, and small helpers.
class Config {
public:
    /// Measures the screen, rebuilds the achievement table and empties the contestants.
    static void setup();

    // Fixed at launch

    static inline float dividedScale = 1;
    static inline Size designResolutionSize{2732, 2048};
    /// The width of the art board, visible or not.
    static inline float unSeeWidth = 3636;
    static inline std::string filepathImage = "images";

    // The screen, in points

    static inline Size visibleSize;
    static inline Vec2 origin;
    static inline float centerX = 0;
    static inline float centerY = 0;
    /// How much wider than the design the screen is, on each side.
    static inline float leftRightMargin = 0;
    /// How much of the art board is cut off, on each side.
    static inline float unSeeMargin = 0;
    /// The length of a frame in seconds.
    static constexpr float fps = 1.0f / 30;

    /// From design units to points.
    static float calculateSize(float designUnits) { return designUnits / dividedScale; }

    // The game

    static inline std::optional<VTRecorder> vtRecorder;
    /// The players of the current game, in check-in order.
    static inline std::vector<Ref<PlayerModel>> contestants;

    /// The stored number of the last stored game, races and battles together.
    static constexpr auto kGameCounterKey = "racing_time";
    /// One more than the last game of the counter or of the records, whichever is later. A number that no other can
    /// follow is left out, and none is given: after 2147483646 comes the lowest number above the counter that no game
    /// on file has, or else the lowest of all.
    static int nextGameNumber();
    /// The number shown for a game, unless a game on file has it, as one of another program on the same file may have
    /// meanwhile; then the next. To be asked inside the store's transaction, whose start orders every program's stores.
    static int freeGameNumber(int shown);
    /// A notice of why nothing of this kind, such as games, is saved in this run; empty where records are stored.
    static std::string unsavedNotice(std::string_view what);
    /// Whether the home page has said in this run that games will not be saved.
    static inline bool hasToldOfUnsavedGames = false;

    // Achievements

    static void setupAchievement();
    /// All thirty, in the order of their ids.
    static inline std::vector<Ref<AchievementModel>> achievementModels;

    static inline Ref<AchievementModel> achievement6RaceMin60, achievement7RaceMin180, achievement8RaceMin300,
        achievement9RaceMin600;
    static inline Ref<AchievementModel> achievement10RaceChampion10, achievement11RaceChampion25,
        achievement12RaceChampion50, achievement13RaceChampion100;
    static inline Ref<AchievementModel> achievement14RaceFinishAllLap10, achievement15RaceFinishAllLap25,
        achievement16RaceFinishAllLap50, achievement17RaceFinishAllLap100;
    static inline Ref<AchievementModel> achievement18BattleMin60, achievement19BattleMin180, achievement20BattleMin300,
        achievement21BattleMin600;
    static inline Ref<AchievementModel> achievement22BattleFinishWithinMins6, achievement23BattleFinishWithinMins5,
        achievement24BattleFinishWithinMins4, achievement25BattleFinishWithinMins3;
    static inline Ref<AchievementModel> achievement26BattleGameWin10, achievement27BattleGameWin25,
        achievement28BattleGameWin50, achievement29BattleGameWin100;
    static inline Ref<AchievementModel> achievement1NewProfile;
    static inline Ref<AchievementModel> achievement2PlayersGame2, achievement3PlayersGame4, achievement4PlayersGame6,
        achievement5PlayersGame8;
    static inline Ref<AchievementModel> achievement35GetAllAchievement;

    // Files

    static constexpr auto font1 = "fonts/TitilliumWeb-ExtraLight.ttf";
    static constexpr auto font2 = "fonts/TitilliumWeb-Light.ttf";
    static constexpr auto font3 = "fonts/TitilliumWeb-Regular.ttf";
    static constexpr auto font4 = "fonts/TitilliumWeb-SemiBold.ttf";
    static constexpr auto font5 = "fonts/DroidSansFallback.ttf";
    static constexpr auto font2WithItalic = "fonts/TitilliumWeb-LightItalic.ttf";
    static constexpr auto font4WithItalic = "fonts/TitilliumWeb-SemiBoldItalic.ttf";

    /// The writable folders of picked photos and of cropped ones.
    static constexpr auto headImage = "head_image";
    static constexpr auto headImageCrop = "head_image_crop";
    /// The default photo, in the size of each place that shows one.
    static constexpr auto headImageCheckIn = "head_image_check_in";
    static constexpr auto headImageOverview1st = "head_image_overview1st";
    static constexpr auto headImageOverview2nd3rd = "head_image_overview2nd3rd";
    static constexpr auto headImageProfileList = "head_image_profile_list";
    static constexpr auto headImageProfileDetail = "head_image_profile_detail";
    static constexpr auto headImageLapClear = "head_image_lap_clear";
    static constexpr auto headImageFinishGame = "head_image_finish_game";

    /// The path of a picture of the game's own.
    static std::string returnPath(std::string_view name);
    static std::string getPathWithFolder(std::string_view name);
    /// A player's cropped photo, or for a name that is empty or not a photo name the default photo of that size.
    static std::string getHeadImagePath(std::string_view fileName, std::string_view sizeName);
    /// A name that can be joined to a folder: not empty, and without a '/' or a NUL. "." and ".." name folders.
    static bool isPlainFileName(std::string_view name);
    /// The stored name of a player's photo, or "" for none. A name that is not plain is logged once, and shows none.
    static std::string_view photoName(std::string_view storedName);
    static void clearMyCache();

    // Texts

    /// 05/03/17 09:41PM
    static std::string getCurrentDate();
    /// 05/03/2017, and 09:41PM on a second line
    static std::string getCurrentDateType2();

    /// 01:15:45, to the nearest hundredth, as every time below
    static std::string formatTime(float seconds);
    /// The same, but --:--:-- for -1
    static std::string formatTimeTwoDigi(float seconds);
    /// 01:15.45, and never less than zero
    static std::string formatTimeWithDim(float seconds);
    /// 1:15, the whole seconds of the time to the hundredth
    static std::string formatTimeForBattleDetail(float seconds);
    /// The time in hundredths as the texts above give it: 7545 for 01:15.45.
    static int toHundredths(float seconds);

    // Game time is counted in ticks, and never read from a clock

    static constexpr int kTicksPerSecond = 100;
    static constexpr double kTickSeconds = 1.0 / kTicksPerSecond;
    /// The single-precision number nearest to the seconds of so many ticks: 6,000 ticks are 60.0.
    static float toSeconds(int ticks);

    /// The longest beginning of the text that is no wider than `budget` average letters.
    static std::string getStringByMaxLength(const std::string& text, int budget);
    /// The same, with three dots after a text that was cut.
    static std::string getStringByMaxLengthWithDimDimDim(const std::string& text, int budget);

    // Texts made of one picture for each character, laid out to the right from the layer's origin

    /// A page's title, on its frame.
    static Ref<Layer> generateCustomFont(std::string_view text);
    /// The heading of the record list.
    static Ref<Layer> generateCustomFontNoFrame(std::string_view text);
    /// The banner of a lap pop-up.
    static Ref<Layer> generateCustomFont2(std::string_view text);
    /// The digits of a player card.
    static Ref<Layer> generateCustomFont3(std::string_view text);
    /// The digits of the battle ring.
    static Ref<Layer> generateCustomFont4(std::string_view text);
    /// The pictures that the ring's digits draw these characters with.
    static std::vector<std::string> customFont4Pictures(std::string_view characters);
    /// An achievement's title. This layer and the next two are as wide as their text.
    static Ref<Layer> generateCustomFont5(std::string_view text);
    /// An achievement's progress.
    static Ref<Layer> generateCustomFont6(std::string_view text);
    /// The heading of the achievement grid.
    static Ref<Layer> generateCustomFont7(std::string_view text);
    /// The hint before a race.
    static Ref<Layer> generateCustomFont8(std::string_view text);
    /// The captions of the options.
    static Ref<Layer> generateCustomFont9(std::string_view text);
    /// A help page's title, on its frame.
    static Ref<Layer> generateCustomFont10(std::string_view text);

    // Sound

    /// The stored volumes, each from 0 to 1.
    static constexpr auto kMusicKey = "music";
    static constexpr auto kEffectsKey = "sfx";
    static constexpr float kDefaultVolume = 0.25f;
    static float storedVolume(const std::string& key, float fallback = kDefaultVolume);
    static void applyStoredVolumes();

    static void playButtonSound();
    /// Logs and plays one of the short effects, and answers its id.
    static unsigned playShortEffect(std::string_view fileName);
    /// The music of the lobby and the menu pages.
    static void playOtherPageBG();
    /// Turns the music down for an announcement.
    static void changeBackgroundSoundSmall();
    static void recoverBackgroundSound();

    // Numbers

    static constexpr double PI = 3.14159265359;
    static constexpr double degrees_to_radians(double degrees) { return degrees * PI / 180; }
    static constexpr bool isDigit(char character) { return character >= '0' && character <= '9'; }
    /// The value of a bit at this position.
    static constexpr int c2d(int bit, int position) { return bit == 0 ? 0 : 1 << position; }
    /// The eight low bits, least significant first.
    static std::array<int, 8> convertToBinary(unsigned value);
};

/// Layouts are written in design units.
inline float S(float designUnits) {
    return Config::calculateSize(designUnits);
}

inline Vec2 S(Vec2 designUnits) {
    return {S(designUnits.x), S(designUnits.y)};
}

}  // namespace vantor
