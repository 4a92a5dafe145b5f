#pragma once

#include <string>
#include <vector>

namespace host {

/// Mono sound; full scale is -1 to 1.
struct Recording {
    int sampleRate = 0;
    std::vector<float> samples;
};

/// Reads a WAV file of 8, 16, 24 or 32-bit integers or of 32-bit floats, at any rate, and mixes its channels into one.
/// Throws `std::runtime_error`, with a message for the user that names the file, if it cannot.
Recording readWav(const std::string& path);

}  // namespace host
