// Files from anywhere through the decoder: each is either read to its end
// or refused with a sentence that tells the user why; nothing crashes.

#include "DecoderFixtures.h"
#include "FrameConverter.h"
#include "VideoDecoder.h"
#include "VideoError.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

namespace lw::testvideo {
namespace {

// Size a file that opens must report, and the fewest frames reading it must give.
struct Opens {
    int width, height;
    int minFrames;
};

// make builds the input in the shared folder and returns its path; with no opens, the decoder must
// refuse it with a VideoError whose text contains reason.
struct BadInputCase {
    const char* what;
    std::string (*make)(const TempDir& dir); // gives the path to open
    std::optional<Opens> opens;              // empty: refused
    const char* reason = "";                 // part of the refusal
};

// Writes a lossless video named name into dir and returns its path.
std::string lossless(const TempDir& dir, const std::string& name, const VideoRecipe& recipe)
{
    const std::string path = dir.file(name);
    writeLosslessVideo(path, recipe);
    return path;
}

const BadInputCase kCases[] = {
    {"empty file", [](const TempDir& d) { writeEmptyFile(d.file("e.mp4")); return d.file("e.mp4"); },
     std::nullopt, "cannot be"},
    {"truncated video",
     [](const TempDir& d) {
         // Keeps only the first 2000 bytes of the shared H.264 fixture.
         writeTruncatedCopy(DecoderFixtures::get().h264, d.file("t.mp4"), 2000);
         return d.file("t.mp4");
     },
     std::nullopt, "cannot be"},
    {"text named .mp4", [](const TempDir& d) { writeTextFile(d.file("x.mp4"), "hello\n"); return d.file("x.mp4"); },
     std::nullopt, "cannot be"},
    {"audio only", [](const TempDir& d) { writeAudioOnly(d.file("a.mkv"), 500); return d.file("a.mkv"); },
     std::nullopt, "no video stream"},
    {"image renamed .avi", [](const TempDir& d) { writeBmpPicture(d.file("i.avi")); return d.file("i.avi"); },
     Opens{2, 2, 1}},
    {"no frames", [](const TempDir& d) { return lossless(d, "z.mkv", silentRecipe(16, 16, 0)); }, std::nullopt,
     "cannot be"},
    {"1x1", [](const TempDir& d) { return lossless(d, "one.mkv", silentRecipe(1, 1, 200)); }, Opens{1, 1, 5}},
    {"7680x4320", [](const TempDir& d) { return lossless(d, "8k.mkv", silentRecipe(7680, 4320, 40)); },
     Opens{7680, 4320, 1}},
    {"3x5", [](const TempDir& d) { return lossless(d, "odd.avi", silentRecipe(3, 5, 200)); }, Opens{3, 5, 5}},
    {"variable frame rate",
     [](const TempDir& d) {
         // write() still makes 400 * 25 / 1000 = 10 frames, stamped 0, 25, 80, ... 345 ms.
         VideoRecipe recipe = silentRecipe(16, 16, 400);
         recipe.variableRate = true;
         return lossless(d, "vfr.mkv", recipe);
     },
     Opens{16, 16, 10}},
    {"broken packets in the middle",
     [](const TempDir& d) {
         // The middle fifth of the H.264 fixture is scrambled; at least 25 frames must still come
         // out.
         writeDamagedMiddleCopy(DecoderFixtures::get().h264, d.file("b.mp4"));
         return d.file("b.mp4");
     },
     Opens{64, 48, 25}},
    {"long file name",
     [](const TempDir& d) { return lossless(d, std::string(250, 'n') + ".mkv", silentRecipe(8, 8, 200)); },
     Opens{8, 8, 5}},
    {"name too long for the file system",
     [](const TempDir& d) { return d.file(std::string(300, 'n') + ".mkv"); }, std::nullopt, "too long"},
    {"non-ASCII and blanks", [](const TempDir& d) { return lossless(d, "Übung mit Ärger 動画.mkv", silentRecipe(8, 8, 200)); },
     Opens{8, 8, 5}},
    {"folder", [](const TempDir& d) {
         std::filesystem::create_directory(d.file("folder.mp4"));
         return d.file("folder.mp4");
     },
     std::nullopt, "folder"},
    {"named pipe that nobody writes to",
     [](const TempDir& d) {
         ::mkfifo(d.file("pipe.mp4").c_str(), 0600);
         // Nothing ever writes to this pipe, so reading it would wait forever; the case expects a
         // refusal instead.
         return d.file("pipe.mp4");
     },
     std::nullopt, "not a regular file"},
    {"endless device", [](const TempDir&) { return std::string("/dev/zero"); }, std::nullopt, "not a regular file"},
    // 1.6 KB that claim a 16352 x 15168 picture: the library would take
    // gigabytes to decode it (found by the video fuzzer).
    {"picture beyond the size limit",
     [](const TempDir&) { return std::string(LW_FUZZ_REGRESSIONS "/lw_fuzz_video/huge-picture.mp4"); }, std::nullopt,
     "(16352 x 15168 pixels) is larger than Loopwright can handle"},
};

// Reads every picture and converts it, as the player and the command line do.
int readAll(VideoDecoder& decoder)
{
    FrameConverter converter;
    int frames = 0;
    while (DecodedFrame f = decoder.next()) {
        converter.toRgb(*f.picture, decoder.info().quarterTurns, {0, 0, 8, 8}, 4, 4);
        ++frames;
    }
    // Seeking after reaching the end runs every accepted file through seeking too; the count
    // covers only the first pass.
    decoder.seekExact(decoder.info().durationMs / 2);
    return frames;
}

TEST(BadInput, EachFileIsReadOrRefusedWithAReason)
{
    TempDir dir;
    for (const BadInputCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // All cases share one folder, so their file names must differ.
        const std::string path = c.make(dir);
        try {
            VideoDecoder decoder(path, 1);
            // A fatal assertion: an unexpected open ends the test and skips the remaining cases.
            ASSERT_TRUE(c.opens) << "opened";
            EXPECT_EQ(decoder.info().width, c.opens->width);
            EXPECT_EQ(decoder.info().height, c.opens->height);
            EXPECT_GE(readAll(decoder), c.opens->minFrames);
        } catch (const VideoError& e) {
            // Only VideoError counts as a refusal; any other exception escapes and fails the test.
            EXPECT_FALSE(c.opens) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

TEST(BadInput, UnreadableFileIsRefused)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads a file whatever its permissions say";
    TempDir dir;
    const std::string path = lossless(dir, "locked.mkv", silentRecipe(8, 8, 200));
    // With every permission bit removed, opening fails for any user but root.
    std::filesystem::permissions(path, std::filesystem::perms::none);
    try {
        VideoDecoder decoder(path, 1);
        ADD_FAILURE() << "opened";
    } catch (const VideoError& e) {
        // Matches both capitalised and lower-case spellings.
        EXPECT_NE(std::string(e.what()).find("ermission"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace lw::testvideo
