#include "DecoderFixtures.h"

namespace lw::testvideo {

DecoderFixtures::DecoderFixtures()
{
    VideoSpec spec;
    writeLosslessVideo(lossless, spec);
    spec.durationMs = 4000;
    spec.keyframeInterval = 25;
    writeH264Video(h264, spec);
    spec.durationMs = 1000;
    writeMjpegVideo(mjpeg, spec);
    writePortraitVideo(portrait, spec);
}

const DecoderFixtures& DecoderFixtures::get()
{
    static const DecoderFixtures fixtures;
    return fixtures;
}

} // namespace lw::testvideo
