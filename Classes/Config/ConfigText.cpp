#include <algorithm>
#include <cmath>
#include <ctime>

#include <fmt/core.h>

#include "Config/Config.h"

namespace vantor {
namespace {

std::string formatNow(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 80> text{};
    return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

struct ClockReading {
    int minutes, seconds, hundredths;
};

ClockReading readingOf(float time) {
    // No game lasts this long, but a stored time can be anything, and must still fit an int.
    constexpr float kLongest = 1e7f;
    time = std::isnan(time) ? 0 : std::clamp(time, -kLongest, kLongest);

    // Seconds in single precision lie a little under or over their hundredth, and so do the sums of hundredths that
    // earlier versions stored, so the nearest hundredth is the time.
    const auto hundredths = std::llround(static_cast<double>(time) * 100);
    const auto whole = static_cast<int>(hundredths / 100);
    return {whole / 60, whole % 60, static_cast<int>(hundredths % 100)};
}

struct LetterWidth {
    std::string_view letters;
    double width;
};

constexpr std::array kLetterWidths{
    LetterWidth{"fijlrt", 0.7}, LetterWidth{"abdeghnopqu", 1.1}, LetterWidth{"0123456789FIJL", 1.2},
    LetterWidth{"ABEKTZ", 1.3}, LetterWidth{"w", 1.4},           LetterWidth{"mCDHPVXY", 1.5},
    LetterWidth{"G", 1.6},      LetterWidth{"NOSU", 1.7},        LetterWidth{"QR", 1.8},
    LetterWidth{"MW", 2.0},
};

/// A character of several bytes has its whole width on the first, so no cut falls inside it.
double widthOf(char byte) {
    for (const auto& [letters, width] : kLetterWidths) {
        if (letters.find(byte) != std::string_view::npos) return width;
    }
    const auto value = static_cast<unsigned char>(byte);
    return value <= 'z' ? 1.0 : value < 0xC0 ? 0.0 : 2.0;
}

}  // namespace

std::string Config::getCurrentDate() {
    return formatNow("%d/%m/%y %I:%M%p");
}

std::string Config::getCurrentDateType2() {
    return formatNow("%d/%m/%Y\n%I:%M%p");
}

std::string Config::formatTime(float seconds) {
    const ClockReading clock = readingOf(seconds);
    return fmt::format("{:02}:{:02}:{:02}", clock.minutes, clock.seconds, clock.hundredths);
}

std::string Config::formatTimeTwoDigi(float seconds) {
    return seconds == -1 ? "--:--:--" : formatTime(seconds);
}

std::string Config::formatTimeWithDim(float seconds) {
    const ClockReading clock = readingOf(std::max(seconds, 0.0f));
    return fmt::format("{:02}:{:02}.{:02}", clock.minutes, clock.seconds, clock.hundredths);
}

std::string Config::formatTimeForBattleDetail(float seconds) {
    const ClockReading clock = readingOf(seconds);
    return fmt::format("{}:{:02}", clock.minutes, clock.seconds);
}

int Config::toHundredths(float seconds) {
    const ClockReading clock = readingOf(seconds);
    return (clock.minutes * 60 + clock.seconds) * 100 + clock.hundredths;
}

float Config::toSeconds(int ticks) {
    // Both are exact in single precision, and a division is rounded to the nearest.
    return static_cast<float>(ticks) / static_cast<float>(kTicksPerSecond);
}

std::string Config::getStringByMaxLength(const std::string& text, int budget) {
    float width = 0;
    for (std::size_t length = 0; length < text.size(); ++length) {
        width = static_cast<float>(width + widthOf(text[length]));
        if (width > static_cast<float>(budget)) return text.substr(0, length);
    }
    return text;
}

std::string Config::getStringByMaxLengthWithDimDimDim(const std::string& text, int budget) {
    const std::string beginning = getStringByMaxLength(text, budget);
    return beginning == text ? text : beginning + "...";
}

}  // namespace vantor
