// 16-bit mono PCM WAV files: encoding samples, and reading back the header of a written file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sound {

struct WavInfo {
    uint16_t format = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t bitsPerSample = 0;
    uint32_t dataBytes = 0;
    double seconds() const {
        const uint32_t frameBytes = channels * (bitsPerSample / 8u);
        return frameBytes == 0 || sampleRate == 0 ? 0
                                                  : static_cast<double>(dataBytes) / frameBytes / sampleRate;
    }
};

// Samples in -1..1 (clamped) as a 16-bit mono PCM file.
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, uint32_t sampleRate);
// The fmt and data chunks of a WAV file; false when it is not one.
bool ReadWavInfo(const std::vector<uint8_t>& bytes, WavInfo& info);

}  // namespace sound
