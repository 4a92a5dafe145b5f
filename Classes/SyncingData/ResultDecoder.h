#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Database/PlayerResult.h"
#include "VTRecorder/Station.h"

namespace vantor {

/// Reads the station's own lap times, a byte at a time. One drone's record is
///
///     ...dddnn             the drone less one, and the number of laps
///     0llttttt 1ttttttt    for each lap, in any order: its number, and its time in tenths of a second
///     cccccccc             the CRC of the bytes before it, with the laps in order
class ResultDecoder {
public:
    /// A read-back begins: the next byte begins a record. The results of earlier read-backs stay.
    void restart();
    void listenResult(int byte);

    /// The last record accepted for this drone, or null.
    const PlayerResult* latestResultOf(int droneId) const;
    /// Whether one has been accepted since the last restart.
    bool hasFreshResultOf(int droneId) const;

    /// The 1-Wire CRC: reflected polynomial 0x8C, from 0, not inverted.
    static std::uint8_t CRC8(std::span<const std::uint8_t> bytes);

private:
    enum class Expect { Id, Lap, Crc };

    struct Lap {
        std::array<std::uint8_t, 2> bytes{};
        int tenths = -1;

        bool isDone() const { return tenths >= 0; }
    };

    struct Record {
        std::uint8_t idByte = 0;
        int droneId = 0;
        int lapTotal = 0;
        int lapsRemaining = 0;
        int pendingLap = 0;  ///< the lap whose second byte comes next, if any
        std::array<Lap, Station::kLaps> laps;
    };

    void receivedID(std::uint8_t byte);
    void receivedTimeLap(std::uint8_t byte);
    void beginLap(std::uint8_t byte);
    void completeLap(std::uint8_t byte);
    void receivedCRC(int byte);

    Expect expect = Expect::Id;
    Record record;
    std::vector<Ref<PlayerResult>> results;
    std::size_t firstFreshResult = 0;
};

}  // namespace vantor
