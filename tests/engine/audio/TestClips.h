// Audio clips for tests: silent 16-bit mono PCM WAV files of a given length.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetTypes.h"

namespace testing_support {

inline std::vector<uint8_t> SilentWav(double seconds, uint32_t rate = 8000) {
    // The sample count is cut to a whole number before doubling, so the data never ends in half a
    // sample: 0.5 s at 8000 Hz gives 4000 samples, or 8000 bytes.
    const uint32_t dataBytes = static_cast<uint32_t>(seconds * rate) * 2;
    std::vector<uint8_t> out;
    auto text = [&](const char* s) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(s[i]));
    };
    // WAV numbers are little-endian; shifting writes the low byte first whatever the host's byte
    // order.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    text("RIFF");
    // The RIFF size leaves out the tag and the size field itself: 44 header bytes less 8, plus the
    // data.
    u32(36 + dataBytes);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    text("data");
    u32(dataBytes);
    out.resize(out.size() + dataBytes, 0);
    return out;
}

inline engine::AudioClip* MakeClip(const std::string& name, double seconds) {
    auto* clip = engine::Asset::Create<engine::AudioClip>(name);
    clip->setBytes(SilentWav(seconds));
    return clip;
}

}  // namespace testing_support
