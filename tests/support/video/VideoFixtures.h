#pragma once

// Test videos made on the spot with libavcodec, and broken files beside them.
//
// Numbered videos: every frame is painted with frameColour(n), n being the
// frame's number from 0, so a grabbed picture tells which frame it is:
// frameNumberOf(colour) gives n back (exactly for the lossless ffv1 file,
// within a few levels for H.264). Frame n goes on screen at n * 1000 / fps ms;
// pick an fps that divides 1000 (25, 20, 50) for exact millisecond times.
//
//   using namespace lw::testvideo;
//   VideoRecipe recipe;                                  // 64x48, 25 fps, 2 s, with sound
//   writeLosslessVideo(dir + "/a.mkv", recipe);        // ffv1 in Matroska + PCM sound
//   recipe.keyframeInterval = 25;
//   writeH264Video(dir + "/b.mp4", recipe);            // libx264 with B-frames, no sound
//   writePortraitVideo(dir + "/p.mp4", recipe);        // stored 64x48, shown upright as 48x64
//
// Broken inputs for the refusal paths: writeTruncatedCopy (an MP4 cut short
// loses its index, which sits at the end), writeCorruptCopy (the header
// scrambled), writeTextFile (e.g. text named .mp4), writeAudioOnly, writeEmptyFile.
//
// Every function throws std::runtime_error when it cannot write.

#include <cstdint>
#include <string>

namespace lw::testvideo {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// Eight levels per channel (0, 36, 73, ... 255): 512 distinct frames, and
// far enough apart to survive lossy coding.
Rgb frameColour(int n);
// The frame number whose colour is nearest to c.
int frameNumberOf(Rgb c);

enum class Pattern {
    Flat,   // the whole frame in frameColour(n)
    Moving, // a moving, detailed picture (realistic decoding work) with a
            // 32x32 block of frameColour(n) in the top-left corner
};

struct VideoRecipe {
    int width = 64;
    int height = 48;
    int fps = 25;
    int durationMs = 2000;
    bool withAudio = true;     // a 440 Hz tone; lossless file only
    int keyframeInterval = 25; // frames; H.264 only (ffv1 frames are all keyframes)
    Pattern pattern = Pattern::Flat;
    // Lossless file only: frames alternately 25 and 55 ms apart instead of 1000 / fps.
    bool variableRate = false;
};

// A recipe without sound, the usual one of the window and command-line tests.
VideoRecipe silentRecipe(int width, int height, int durationMs, Pattern pattern = Pattern::Flat);

void writeLosslessVideo(const std::string& path, const VideoRecipe& recipe);
void writeH264Video(const std::string& path, const VideoRecipe& recipe);
// Motion JPEG in AVI: full-range (yuvj) pictures, as cameras write them.
void writeMjpegVideo(const std::string& path, const VideoRecipe& recipe);
// Stored as recipe.width x recipe.height with the left half red and the right
// half blue; its display matrix turns it a quarter clockwise, so upright it
// is recipe.height x recipe.width with red on top and blue below.
void writePortraitVideo(const std::string& path, const VideoRecipe& recipe);

void writeAudioOnly(const std::string& path, int durationMs);
// Keeps the first keepBytes bytes of src.
void writeTruncatedCopy(const std::string& src, const std::string& dst, long keepBytes);
// src with its first kilobyte scrambled.
void writeCorruptCopy(const std::string& src, const std::string& dst);
// src with a stretch in its middle third scrambled: the header and index
// stay, some packets arrive broken.
void writeDamagedMiddleCopy(const std::string& src, const std::string& dst);
// A 2x2 24-bit BMP picture (for an image given a video's name).
void writeBmpPicture(const std::string& path);
void writeTextFile(const std::string& path, const std::string& text);
void writeEmptyFile(const std::string& path);

} // namespace lw::testvideo
