#include "FrameSampler.h"

#include "VideoError.h"

#include <algorithm>

namespace lw {

FrameSampler::FrameSampler(VideoDecoder& decoder, std::vector<int> sampleMs)
    : decoder_(decoder), times_(std::move(sampleMs))
{
    if (!std::is_sorted(times_.begin(), times_.end()))
        throw VideoError("Sample times must rise.");
}

bool FrameSampler::next(Sample& sample)
{
    if (nextIndex_ >= times_.size()) return false;
    const int t = times_[nextIndex_];
    bool changed = false;
    if (!current_) {
        current_ = decoder_.seekExact(t);
        if (!current_) throw VideoError("No picture could be decoded from this file.");
        changed = true;
    }
    for (int ms = decoder_.nextFrameMs(); ms >= 0 && ms <= t; ms = decoder_.nextFrameMs()) {
        current_ = decoder_.next();
        changed = true;
    }
    sample.index = nextIndex_;
    sample.timeMs = t;
    sample.frame = &current_;
    sample.sameAsPrevious = !changed;
    ++nextIndex_;
    return true;
}

} // namespace lw
