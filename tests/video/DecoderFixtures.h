#pragma once

// The videos the decoder tests read, written once per test program.

#include "TempDir.h"
#include "VideoFixtures.h"

#include <string>

namespace lw::testvideo {

struct DecoderFixtures {
    TempDir dir;
    std::string lossless = dir.file("numbered.mkv"); // 64x48, 25 fps, 2 s, with sound
    std::string h264 = dir.file("numbered.mp4");     // 64x48, 25 fps, 4 s, keyframe every 25 frames
    std::string mjpeg = dir.file("numbered.avi");    // 64x48, 25 fps, 1 s, full-range pictures
    std::string portrait = dir.file("portrait.mp4"); // stored 64x48, upright 48x64

    DecoderFixtures();
    static const DecoderFixtures& get();
};


} // namespace lw::testvideo
