// Writes the video fuzzer's starting corpus: tiny files of every container
// and codec the tests use, so mutations start from real structure.

#include "VideoFixtures.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    std::filesystem::create_directories(dir);
    using namespace lw::testvideo;
    VideoSpec spec;
    spec.width = 16;
    spec.height = 12;
    spec.fps = 10;
    spec.durationMs = 300;
    spec.keyframeInterval = 2;
    try {
        spec.durationMs = 100; // its sound is raw samples: keep the file small
        writeLosslessVideo(dir + "/ffv1-sound.mkv", spec);
        spec.durationMs = 300;
        spec.withAudio = false;
        writeLosslessVideo(dir + "/ffv1.mkv", spec);
        spec.withAudio = true;
        writeH264Video(dir + "/h264.mp4", spec);
        writeMjpegVideo(dir + "/mjpeg.avi", spec);
        writePortraitVideo(dir + "/portrait.mp4", spec);
        spec.withAudio = false;
        spec.width = 3;
        spec.height = 5;
        writeLosslessVideo(dir + "/odd.avi", spec);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
