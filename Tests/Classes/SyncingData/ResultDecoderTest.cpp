/*
 * Feeds a ResultDecoder one byte at a time, as a station would send them, and reads back the
 * latest result of a drone. A record is a header, two bytes for each lap and a CRC, and it counts
 * only if all of it is right. Most tests send a second, sound record afterwards, because a bad one
 * must also leave the decoder ready for the next header.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Support/CapturedLog.h"
#include "SyncingData/ResultDecoder.h"

namespace testing_support {
namespace {

using namespace vantor;
using Bytes = std::vector<int>;

Bytes withCrc(Bytes bytes) {
    // Records are kept as ints so that a case can hold a value beyond a byte, while the CRC is
    // taken over real bytes.
    bytes.push_back(ResultDecoder::CRC8(std::vector<std::uint8_t>(bytes.begin(), bytes.end())));
    return bytes;
}

class ResultDecoding : public testing::Test {
protected:
    void hear(const Bytes& bytes) {
        for (const int byte : bytes) decoder.listenResult(byte);
    }

    std::string resultOf(int drone) const {
        // No result at all becomes "none", which keeps a dropped record apart from one with no
        // laps.
        const PlayerResult* result = decoder.latestResultOf(drone);
        if (!result) return "none";
        return fmt::format("{}: {} {} {}", result->lapCount, result->lap1Time, result->lap2Time, result->lap3Time);
    }

    // 5 is 001 01 in bits: drone 1 + 1 = 2, with 1 lap. 36 is 0 01 00100: a first half, lap 1,
    // upper bits 4. 176 has its top bit set and holds 48. The time is 4 * 128 + 48 = 560 tenths,
    // or 56 seconds, and 253 is the CRC.
    const Bytes oneLapOfDrone2{5, 36, 176, 253};
    CapturedLog log;
    ResultDecoder decoder;
};

TEST_F(ResultDecoding, TheCrcIsThatOfTheOneWireBus) {
    // These nine digits are the usual check input for CRCs, and 0xA1 is the known answer for the
    // one-wire kind.
    EXPECT_EQ(withCrc({'1', '2', '3', '4', '5', '6', '7', '8', '9'}).back(), 0xA1);
}

TEST_F(ResultDecoding, ARecordIsTakenOrDroppedWholeAndTheNextOneIsRead) {
    struct Case {
        const char* what;
        Bytes bytes;
        int drone;
        const char* result;
    };
    const char* threeLaps = "3: 11.6 223.4 128.5";
    // Laps the header does not announce read as -0.1. The laps sent must be 1 up to the announced
    // count, so lap 2 alone or laps 1 and 3 are dropped even when the CRC fits zeros in the gap.
    // 199 + 256 would pass if it were cut down to a byte.
    for (const Case& c : {
             Case{"three laps", {3, 32, 244, 81, 186, 106, 133, 199}, 1, threeLaps},
             Case{"laps out of order", {3, 106, 133, 32, 244, 81, 186, 199}, 1, threeLaps},
             Case{"a stray byte of lap 0", {3, 32, 244, 7, 81, 186, 106, 133, 199}, 1, threeLaps},
             Case{"a first byte repeated", {3, 32, 244, 32, 81, 186, 106, 133, 199}, 1, threeLaps},
             Case{"the longest lap, and unused ID bits", withCrc({0xFD, 0x3F, 0xFF}), 8, "1: 409.5 -0.1 -0.1"},
             Case{"no low half", withCrc({1, 0x21, 0x21}), 1, "1: 12.8 -0.1 -0.1"},
             Case{"no laps", withCrc({8}), 3, "0: -0.1 -0.1 -0.1"},
             Case{"no laps, and a wrong CRC", {8, 0}, 3, "none"},
             Case{"a wrong CRC", {3, 32, 244, 81, 186, 106, 133, 198}, 1, "none"},
             Case{"a CRC that is no byte", {3, 32, 244, 81, 186, 106, 133, 199 + 256}, 1, "none"},
             Case{"lap 2 alone", withCrc({1, 81, 186}), 1, "none"},
             Case{"lap 2 alone, with the CRC of an empty lap 1", {1, 81, 186, withCrc({1, 0, 0}).back()}, 1, "none"},
             Case{"laps 1 and 3", {2, 32, 244, 106, 133, withCrc({2, 32, 244, 0, 0}).back()}, 1, "none"},
         }) {
        SCOPED_TRACE(c.what);
        decoder = {};
        hear(c.bytes);
        hear(oneLapOfDrone2);
        EXPECT_EQ(resultOf(c.drone), c.result);
        EXPECT_EQ(resultOf(2), "1: 56 -0.1 -0.1");
    }
}

TEST_F(ResultDecoding, ARecordThatIsCutOffAnywhereDoesNotSpoilTheNextReadBack) {
    const Bytes whole{3, 32, 244, 81, 186, 106, 133, 199};
    // The cut runs from no bytes to all but the CRC, so restart() is tried in each state a record
    // can stop in.
    for (auto cut = whole.begin(); cut != whole.end(); ++cut) {
        decoder = {};
        hear({whole.begin(), cut});
        decoder.restart();
        hear(oneLapOfDrone2);
        EXPECT_EQ(resultOf(1), "none");
        EXPECT_EQ(resultOf(2), "1: 56 -0.1 -0.1") << "after " << cut - whole.begin() << " bytes";
    }
}

TEST_F(ResultDecoding, TheLogFollowsEveryByte) {
    hear(oneLapOfDrone2);
    EXPECT_THAT(log.lines(), testing::ElementsAre("CMD:00000101", "Drones ID:2", "Total Time Lap:1", "CMD:00100100",
                                                  "CMD:10110000", "LapCount:1, remain lap 0", "LapTime:560",
                                                  "CMD:11111101", "crc 253", "CRC match!"));
}

}  // namespace
}  // namespace testing_support
