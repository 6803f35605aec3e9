#pragma once

// Reads the frames on screen at a rising list of times, decoding forward
// once: one exact seek to the first time, then frame after frame. Pictures
// between two samples are decoded (later ones refer to them) but never
// converted; converting is the caller's business and happens only for the
// frames handed out. Pictures that no sample shows and that no other picture
// refers to are not even decoded.

#include "VideoDecoder.h"

#include <vector>

namespace lw {

class FrameSampler {
public:
    // sampleMs must not fall; the decoder is used from where it is.
    FrameSampler(VideoDecoder& decoder, std::vector<int> sampleMs);
    ~FrameSampler();
    FrameSampler(const FrameSampler&) = delete;
    FrameSampler& operator=(const FrameSampler&) = delete;

    struct Sample {
        size_t index = 0;           // into the list of times
        int timeMs = 0;
        const DecodedFrame* frame = nullptr; // valid until the next call
        bool sameAsPrevious = false; // the picture did not change since the last sample
    };

    // False when every time has been served. Times past the last picture get
    // the last picture, as a player would keep showing it.
    bool next(Sample& sample);

private:
    bool anySampleIn(int startMs, int endMs) const;

    VideoDecoder& decoder_;
    std::vector<int> times_;
    size_t nextIndex_ = 0;
    DecodedFrame current_;
};

} // namespace lw
