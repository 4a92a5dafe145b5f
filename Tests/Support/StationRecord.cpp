/*
 * Packs a drone's lap times into the bytes of a station record and closes them with a checksum.
 */
#include "Support/StationRecord.h"

#include "SyncingData/ResultDecoder.h"

namespace testing_support {

std::vector<int> recordOf(int drone, const std::vector<int>& tenths) {
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>((drone - 1) << 2 | tenths.size())};
    int lap = 0;
    for (const int time : tenths) {
        // A time is split over two bytes: lap 1 at 300 tenths gives 32 | 2 = 34, then 0x80 | 44 =
        // 172, as the conversion to a byte drops the higher bits.
        bytes.push_back(++lap << 5 | time >> 7);
        bytes.push_back(0x80 | time);
    }
    bytes.push_back(vantor::ResultDecoder::CRC8(bytes));
    return {bytes.begin(), bytes.end()};
}

}  // namespace testing_support
