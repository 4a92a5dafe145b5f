/*
 * Turns a stream of bytes into accepted results through three states: id, laps, checksum.
 * `receivedID` clears the working record, the lap methods fill it two bytes at a time, and
 * `receivedCRC` either stores a result or drops the record. Results are only ever appended, so one
 * index is enough to tell those of the present read-back from older ones.
 */
#include "SyncingData/ResultDecoder.h"

#include <algorithm>

#include "Config/Config.h"
#include "Core/Log.h"

namespace vantor {
namespace {

/// The number that these bits of a byte make.
int bitsOf(std::uint8_t byte, int highest, int lowest) {
    const auto bits = Config::convertToBinary(byte);
    int value = 0;
    // Index 0 is the lowest bit. For 0x4D, bits 4 to 2 give 3, which is drone 4, and bits 1 to 0
    // give one lap.
    for (int bit = lowest; bit <= highest; ++bit) value += Config::c2d(bits[bit], bit - lowest);
    return value;
}

/// Bit 7 says which half of the time a byte carries. A half that neither carries is 0.
int convertTimePart(const std::array<std::uint8_t, 2>& bytes) {
    int high = 0;
    int low = 0;
    for (const std::uint8_t byte : bytes) {
        if (bitsOf(byte, 7, 7) == 0) {
            high = bitsOf(byte, 4, 0);
        } else {
            low = bitsOf(byte, 6, 0);
        }
    }
    // Five high and seven low bits, so at most 4095. Bytes 0x22 and 0xAC give 2 and 44: 2 * 128 +
    // 44 = 300 tenths, or 30 seconds.
    return high << 7 | low;
}

}  // namespace

void ResultDecoder::restart() {
    expect = Expect::Id;
    firstFreshResult = results.size();
}

void ResultDecoder::listenResult(int byte) {
    const auto bits = static_cast<std::uint8_t>(byte);
    logLine("CMD:{:08b}", bits);
    switch (expect) {
        case Expect::Id: return receivedID(bits);
        case Expect::Lap: return receivedTimeLap(bits);
        // The checksum gets the uncut `byte`, so callers must pass 0 to 255; a negative value
        // would never match.
        case Expect::Crc: return receivedCRC(byte);
    }
}

void ResultDecoder::receivedID(std::uint8_t byte) {
    record = {};
    record.idByte = byte;
    record.droneId = bitsOf(byte, 4, 2) + 1;
    record.lapTotal = record.lapsRemaining = bitsOf(byte, 1, 0);
    logLine("Drones ID:{}", record.droneId);
    logLine("Total Time Lap:{}", record.lapTotal);
    // A record without laps has no lap bytes, so its checksum comes next.
    expect = record.lapTotal == 0 ? Expect::Crc : Expect::Lap;
}

void ResultDecoder::receivedTimeLap(std::uint8_t byte) {
    if (record.pendingLap == 0) return beginLap(byte);
    completeLap(byte);
    if (record.lapsRemaining == 0) expect = Expect::Crc;
}

void ResultDecoder::beginLap(std::uint8_t byte) {
    const int number = bitsOf(byte, 6, 5);
    // Nothing is pending after this, so the next byte is again tried as a lap's first.
    if (number == 0) return logLine("lap count incorrect!");

    Lap& lap = record.laps[number - 1];
    // A repeated lap must not lower `lapsRemaining` a second time.
    if (lap.isDone()) return;
    lap.bytes[0] = byte;
    record.pendingLap = number;
}

void ResultDecoder::completeLap(std::uint8_t byte) {
    // Reads and clears in one step, so the byte after this one begins another lap.
    const int number = std::exchange(record.pendingLap, 0);
    Lap& lap = record.laps[number - 1];
    lap.bytes[1] = byte;
    lap.tenths = convertTimePart(lap.bytes);
    --record.lapsRemaining;
    logLine("LapCount:{}, remain lap {}", number, record.lapsRemaining);
    logLine("LapTime:{}", lap.tenths);
}

void ResultDecoder::receivedCRC(int byte) {
    // Set before the checks, so that a dropped record too leaves the decoder ready for the next
    // one.
    expect = Expect::Id;

    // The station never resends, so a dropped record is only logged.
    std::vector<std::uint8_t> covered{record.idByte};
    for (const Lap& lap : std::span(record.laps).first(record.lapTotal)) {
        // Catches wrong numbers: if the only lap of a one-lap record came as lap 3, lap 1 is not
        // done.
        if (!lap.isDone()) return logLine("lap count incorrect!");
        covered.insert(covered.end(), lap.bytes.begin(), lap.bytes.end());
    }
    if (CRC8(covered) != byte) return logLine("CRC not match!");

    logLine("CRC match!");
    // This compiles only while `kLaps` is 3, which also keeps every lap number from 1 to 3 within
    // the array. Laps that the record lacks are passed on as -1.
    const auto& [lap1, lap2, lap3] = record.laps;
    results.push_back(PlayerResult::create(record.droneId, record.lapTotal, lap1.tenths, lap2.tenths, lap3.tenths));
}

const PlayerResult* ResultDecoder::latestResultOf(int droneId) const {
    // Searched from the back, so a newer result hides older ones of the same drone.
    const auto latest = std::ranges::find(results.rbegin(), results.rend(), droneId, &PlayerResult::droneId);
    return latest == results.rend() ? nullptr : latest->get();
}

bool ResultDecoder::hasFreshResultOf(int droneId) const {
    return std::ranges::count(std::span(results).subspan(firstFreshResult), droneId, &PlayerResult::droneId) > 0;
}

std::uint8_t ResultDecoder::CRC8(std::span<const std::uint8_t> bytes) {
    std::uint8_t crc = 0;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        // Lowest bit first. The single byte 0x01 gives 0x5E; no bytes give 0.
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ 0x8C : crc >> 1;
    }
    logLine("crc {}", crc);
    return crc;
}

}  // namespace vantor
