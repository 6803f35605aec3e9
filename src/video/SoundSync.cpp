/*
 * Works out corrections that keep the heard sound with the picture clock, one at a time.
 */
#include "SoundSync.h"

#include <cstdlib>

namespace lw {

void SoundSync::start(int positionMs)
{
    *this = SoundSync();
    baseMs_ = positionMs;
}

int SoundSync::correction(int pictureMs, int64_t playedUs, int64_t writtenUs)
{
    const int heardMs = baseMs_ + int(playedUs / 1000) + skippedMs_;
    lastOffsetMs_ = pictureMs - heardMs;
    // With an offset of 60 ms, which is over 40, 60 ms are dropped, and no further correction
    // comes until the sound written so far has played.
    if (playedUs < holdUntilUs_ || std::abs(lastOffsetMs_) <= kToleranceMs) return 0;
    skippedMs_ += lastOffsetMs_;
    holdUntilUs_ = writtenUs;
    return lastOffsetMs_;
}

} // namespace lw
