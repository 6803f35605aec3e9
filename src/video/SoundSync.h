#pragma once

#include <cstdint>

namespace lw {

// Keeps the sound that is heard in step with the picture clock. The device
// says how much it has played; from that and what was skipped or padded so
// far follows the time of the sound heard now. When it strays from the
// picture, the sound not yet written is cut (sound behind) or preceded by
// silence (sound ahead). A correction is heard only once the sound already
// written has played, so none follows until then.
class SoundSync {
public:
    // Sound is written from positionMs on, starting now.
    void start(int positionMs);

    // pictureMs: the picture clock; playedUs: what the device has played
    // since start; writtenUs: what has been written to it since start.
    // Gives the milliseconds of sound to drop now (> 0) or of silence to
    // write now (< 0); 0 to go on as is.
    int correction(int pictureMs, int64_t playedUs, int64_t writtenUs);

    // Picture clock minus the time of the sound heard, at the last check.
    int lastOffsetMs() const { return lastOffsetMs_; }

    static constexpr int kToleranceMs = 40;

private:
    int baseMs_ = 0;
    int skippedMs_ = 0; // dropped minus padded
    int64_t holdUntilUs_ = 0;
    int lastOffsetMs_ = 0;
};

} // namespace lw
