#pragma once

// Reads the sound track of a media file as interleaved signed 16-bit
// samples at a rate and channel count of the caller's choice.

#include "FfmpegPtr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lw {

struct AudioChunk {
    int ms = 0;                   // time of the first sample from the start of the file
    std::vector<int16_t> samples; // interleaved, channels per frame
};

class AudioDecoder {
public:
    // Throws VideoError when the file has no sound track it can decode.
    AudioDecoder(const std::string& path, int sampleRate, int channels);

    // The next chunk of sound; empty samples at the end.
    AudioChunk next();
    // The next chunk starts at or before ms.
    void seek(int ms);

    int sampleRate() const { return rate_; }
    int channels() const { return channels_; }

private:
    InputContextPtr input_;
    CodecContextPtr codec_;
    AVStream* stream_ = nullptr;
    SwrPtr resampler_;
    PacketPtr packet_;
    FramePtr frame_;
    int rate_;
    int channels_;
    bool demuxDone_ = false;
};

} // namespace lw
