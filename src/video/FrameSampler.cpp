/*
 * Hands out the picture on screen at each of a rising list of times by decoding forward once: an
 * exact seek for the first time, then frame after frame. A wanted callback, which the destructor
 * clears again, tells the decoder which spans hold a sample.
 */
#include "FrameSampler.h"

#include "VideoError.h"

#include <algorithm>

namespace lw {

FrameSampler::FrameSampler(VideoDecoder& decoder, std::vector<int> sampleMs)
    : decoder_(decoder), times_(std::move(sampleMs))
{
    if (!std::is_sorted(times_.begin(), times_.end()))
        throw VideoError("Sample times must rise.");
    decoder_.setWanted([this](int startMs, int endMs) { return anySampleIn(startMs, endMs); });
}

FrameSampler::~FrameSampler() { decoder_.setWanted({}); }

bool FrameSampler::anySampleIn(int startMs, int endMs) const
{
    // The search starts at the next unserved time, so samples already handed out no longer make a
    // span wanted.
    const auto first = std::lower_bound(times_.begin() + long(nextIndex_), times_.end(), startMs);
    return first != times_.end() && *first < endMs;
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
    // Decodes on while the next frame is due at or before t; a negative time ends the loop, so
    // later times keep the last picture.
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
