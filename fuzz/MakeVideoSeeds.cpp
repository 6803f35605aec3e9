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
    VideoRecipe recipe;
    recipe.width = 16;
    recipe.height = 12;
    recipe.fps = 10;
    recipe.durationMs = 300;
    recipe.keyframeInterval = 2;
    try {
        recipe.durationMs = 100; // its sound is raw samples: keep the file small
        writeLosslessVideo(dir + "/ffv1-sound.mkv", recipe);
        recipe.durationMs = 300;
        recipe.withAudio = false;
        writeLosslessVideo(dir + "/ffv1.mkv", recipe);
        recipe.withAudio = true;
        writeH264Video(dir + "/h264.mp4", recipe);
        writeMjpegVideo(dir + "/mjpeg.avi", recipe);
        writePortraitVideo(dir + "/portrait.mp4", recipe);
        recipe.withAudio = false;
        recipe.width = 3;
        recipe.height = 5;
        writeLosslessVideo(dir + "/odd.avi", recipe);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
