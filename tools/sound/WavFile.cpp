// WAV encoding and header reading.
#include "tools/sound/WavFile.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {
// Writes and reads the little-endian chunks of a WAV file through small byte helpers, so the
// result does not depend on the machine's byte order. The encoder emits a fixed 44-byte header
// followed by the samples, and the reader walks the chunks of a file until it meets the data. The
// reading helpers do no bounds checks, so their caller tests the size first.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    // Byte by byte: a range insert here trips a false overflow warning of GCC 12 at -O2.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}
uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t Get16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
bool Tag(const std::vector<uint8_t>& b, size_t at, const char* tag) {
    return std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}
}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, uint32_t sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte tag and size field: 44 - 8 = 36. For 22050 samples
    // the data is 44100 bytes and this field 44136.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, sampleRate);
    // Bytes per second, then bytes per frame, then bits per sample; one mono frame is 2 bytes.
    Put32(out, sampleRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (const float s : samples) {
        // Clamping comes first, so the scaled value fits 16 bits: 1 gives 32767, -1 gives -32767
        // and 0.5 rounds to 16384.
        const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        Put16(out, static_cast<uint16_t>(v));
    }
    return out;
}

bool ReadWavInfo(const std::vector<uint8_t>& bytes, WavInfo& info) {
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) return false;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint32_t size = Get32(bytes, at + 4);
        // 24 is the 8-byte chunk header plus the 16 bytes of fields. A shorter fmt chunk is passed
        // over like an unknown one.
        if (Tag(bytes, at, "fmt ") && size >= 16 && at + 24 <= bytes.size()) {
            info.format = Get16(bytes, at + 8);
            info.channels = Get16(bytes, at + 10);
            info.sampleRate = Get32(bytes, at + 12);
            info.bitsPerSample = Get16(bytes, at + 22);
            haveFormat = true;
        } else if (Tag(bytes, at, "data")) {
            info.dataBytes = size;
            // The search ends at the first data chunk, so fmt must come before it and the stated
            // size must fit in the file.
            return haveFormat && at + 8 + static_cast<size_t>(size) <= bytes.size();
        }
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + static_cast<size_t>(size) + (size & 1u);
    }
    return false;
}

}  // namespace sound
