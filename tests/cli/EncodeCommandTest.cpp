/*
 * Tests the `encode` command, which joins picture files into an animated GIF. The fixture saves
 * test bitmaps into its temporary folder as PNG through Qt or as binary PPM, chosen by file
 * extension. Each success test runs the command line, decodes the GIF and compares every frame's
 * colour map, indices, delay, loop and transparency with what `GifDocument` and
 * `gifAnimateAddImage` make of the same bitmaps and settings. Other tests check refusals (status,
 * a one-line message, no output or temporary left), that a failure keeps an earlier file, and the
 * help and version text.
 */
#include "Bitmap.h"
#include "GifAnimateAddImage.h"
#include "GifDocument.h"
#include "GifFrame.h"
#include "CliRun.h"
#include "GifRead.h"
#include "GraphicControlExtension.h"
#include "QImagePicture.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace lw {
namespace {

namespace fs = std::filesystem;

class EncodeCommandTest : public ::testing::Test {
protected:
    // Resolves a file name inside this test's own temporary folder; gtest builds a new fixture,
    // and so a new folder, for each test.
    fs::path path(const std::string& name) const { return dir_.file(name); }

    // Saves a picture as PNG (or as binary PPM, written byte by byte).
    std::string save(const Bitmap& b, const std::string& name) const
    {
        const fs::path p = path(name);
        // The extension alone picks the format, so one test can feed the command a mix of PNG and
        // PPM frames.
        if (p.extension() == ".ppm") {
            std::ofstream out(p, std::ios::binary);
            // P6 header: magic, width and height, then a maximum value of 255, followed by raw RGB
            // bytes row by row. A 24x16 picture gives 1152 bytes after the header.
            out << "P6\n" << b.width() << " " << b.height() << "\n255\n";
            for (int y = 0; y < b.height(); ++y)
                for (int x = 0; x < b.width(); ++x) {
                    const PaletteEntry c = b.pixelColor(x, y);
                    out.put(static_cast<char>(c.red)).put(static_cast<char>(c.green)).put(static_cast<char>(c.blue));
                }
        } else {
            // A failed save is reported here, where it is visible, instead of surfacing later as a
            // confusing command failure.
            EXPECT_TRUE(toQImage(b).save(QString::fromStdString(p.string()), "PNG"));
        }
        return p.string();
    }

    testvideo::TempDir dir_;
};

// Lime margins above and below a shaded middle, like a letterboxed avatar.
Bitmap picture(int width, int height, int seed)
{
    Bitmap b(width, height, PixelFormat::pf24bit);
    b.fill({0, 255, 0});
    // Only the middle half of the rows is shaded: for height 16 that is rows 4 to 11, so rows 0 to
    // 3 and 12 to 15 stay lime. The casts wrap each channel modulo 256, and `seed` shifts red and
    // green so frames differ.
    for (int y = height / 4; y < height * 3 / 4; ++y)
        for (int x = 0; x < width; ++x)
            b.setPixelColor(x, y, {static_cast<std::uint8_t>(x * 9 + seed), static_cast<std::uint8_t>(y * 6 + seed),
                                   static_cast<std::uint8_t>(220 - 3 * x)});
    return b;
}

// What the encoder library makes of the same pictures with the same settings.
void expectSameAsLibrary(const test::DecodedGif& gif, const std::vector<Bitmap>& pictures, ColorReduction reduction,
                         DitherMode dither, int bits, std::optional<ColorValue> transparent, int delayMs, bool loop)
{
    GifDocument expected;
    expected.setColorReduction(reduction);
    expected.setDitherMode(dither);
    expected.setReductionBits(bits);
    for (const Bitmap& p : pictures)
        gifAnimateAddImage(expected, p, transparent, static_cast<std::uint16_t>(delayMs), loop);
    // An assert, so the indexing into `gif.frames` below stays in range.
    ASSERT_EQ(gif.frames.size(), pictures.size());
    // A looping GIF must carry a loop count of 0, which means repeat forever; a non-looping one
    // must carry none.
    EXPECT_EQ(gif.loopCount, loop ? std::optional<int>(0) : std::nullopt);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const GifFrame& frame = expected.frame(static_cast<int>(i));
        const test::DecodedFrame& decoded = gif.frames[i];
        // The decoded map is always 256 entries long; only the first `count()` entries of the
        // library's map are compared, and any entries past that are not checked.
        ASSERT_EQ(decoded.colorMap.size(), 256u);
        for (std::size_t c = 0; c < static_cast<std::size_t>(frame.colorMap().count()); ++c) {
            const GifColor& mine = frame.colorMap().colors()[c];
            EXPECT_EQ(decoded.colorMap[c], (test::Rgb{mine.red, mine.green, mine.blue})) << "frame " << i << " entry " << c;
        }
        EXPECT_EQ(decoded.indices, std::vector<std::uint8_t>(frame.data(), frame.data() + frame.dataSize()))
            << "frame " << i;
        // GIF delays are stored in hundredths of a second: 100 ms gives 10 and 40 ms gives 4.
        EXPECT_EQ(decoded.delay, delayMs / 10);
        const auto* gce = frame.graphicControlExtension();
        EXPECT_EQ(decoded.transparent, gce->transparent());
        if (gce->transparent()) {
            EXPECT_EQ(decoded.transparentIndex, gce->transparentColorIndex());
        }
    }
}

// With no options the command must match the library with window quantisation, Floyd–Steinberg
// dithering, 8 bits, lime transparency, 100 ms frames and looping. The screen takes its size from
// the frames.
TEST_F(EncodeCommandTest, DefaultsMakeALoopingAvatarWithTransparentLime)
{
    const std::vector<Bitmap> pictures = {picture(24, 16, 0), picture(24, 16, 50), picture(24, 16, 90)};
    const std::string out = path("out.gif").string();
    const test::CliResult r = test::runCli({"encode", "-o", out, save(pictures[0], "a.png"), save(pictures[1], "b.ppm"),
                       save(pictures[2], "c.png")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const test::DecodedGif gif = test::decodeGifFile(out);
    EXPECT_EQ(gif.screenWidth, 24);
    EXPECT_EQ(gif.screenHeight, 16);
    expectSameAsLibrary(gif, pictures, ColorReduction::rmQuantizeWindows, DitherMode::dmFloydSteinberg, 8, kLime,
                        100, true);
    for (const test::DecodedFrame& f : gif.frames) {
        EXPECT_TRUE(f.transparent);
        // Pixel (0,0) lies in a lime margin, so in every frame it must decode as lime and use the
        // transparent index.
        EXPECT_EQ(f.colorAt(0, 0), (test::Rgb{0, 255, 0}));
        EXPECT_EQ(f.indexAt(0, 0), f.transparentIndex);
    }
}

// Checks that each option reaches the encoder; reduction and dither names are accepted in upper
// case, with their enum prefix, in lower case, or in mixed case.
TEST_F(EncodeCommandTest, OptionsReachTheEncoder)
{
    struct Case {
        std::vector<std::string> options;
        ColorReduction reduction;
        DitherMode dither;
        int bits;
        std::optional<ColorValue> transparent;
        int delayMs;
        bool loop;
    };
    // "3c5078" must become 0x0078503C: the RRGGBB text is stored with red in the lowest byte.
    const Case cases[] = {
        {{"--delay-ms", "40", "--no-loop", "--transparent", "none", "--reduction", "GRAYSCALE", "--dither", "stucki"},
         ColorReduction::rmGrayScale, DitherMode::dmStucki, 8, std::nullopt, 40, false},
        {{"--reduction=rmQuantize", "--bits=3", "--dither", "dmNearest", "--delay-ms=0"},
         ColorReduction::rmQuantize, DitherMode::dmNearest, 3, kLime, 0, true},
        {{"--transparent", "3c5078", "--reduction", "netscape", "--dither", "JaJuNI"},
         ColorReduction::rmNetscape, DitherMode::dmJaJuNI, 8, 0x0078503C, 100, true},
    };
    const std::vector<Bitmap> pictures = {picture(20, 12, 10), picture(20, 12, 70)};
    const std::string a = save(pictures[0], "a.png"), b = save(pictures[1], "b.png");
    for (const Case& c : cases) {
        // Every case writes to the same path, so each run replaces the previous case's GIF.
        const std::string out = path("out.gif").string();
        std::vector<std::string> args = {"encode", "-o", out};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(a);
        args.push_back(b);
        const test::CliResult r = test::runCli(args);
        ASSERT_EQ(r.status, 0) << r.err;
        expectSameAsLibrary(test::decodeGifFile(out), pictures, c.reduction, c.dither, c.bits, c.transparent,
                            c.delayMs, c.loop);
    }
}

TEST_F(EncodeCommandTest, RefusalsLeaveNoOutput)
{
    const std::string frame = save(picture(8, 8, 0), "f.png");
    const std::string other = save(picture(9, 8, 0), "g.png");
    // A PNG name holding plain text, so reading it as a picture fails.
    std::ofstream(path("junk.png")) << "not a picture";
    // Each of the 400 pixels gets its own colour: red is the low byte of `i` and green is `i >>
    // 8`, so `i` and `i + 256` still differ. With no reduction, that is more colours than a
    // 256-entry table holds.
    Bitmap many(20, 20, PixelFormat::pf24bit);
    for (int i = 0; i < 400; ++i)
        many.setPixelColor(i % 20, i / 20, {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 1});
    const std::string manyColours = save(many, "many.png");
    const std::string out = path("out.gif").string();
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // Status 2 is for wrong words on the command line; status 1 is for failures reading frames or
    // writing the output.
    const Case cases[] = {
        {{"encode", frame}, 2, "no output file"},
        {{"encode", "-o", out}, 2, "no frames"},
        {{"encode", "-o", out, "--frobnicate", frame}, 2, "unknown option --frobnicate"},
        {{"encode", "-o", out, "--delay-ms", "65536", frame}, 2, "--delay-ms must be a whole number from 0 to 65535"},
        {{"encode", "-o", out, "--delay-ms", "1e3", frame}, 2, "--delay-ms must be"},
        {{"encode", "-o", out, "--bits", "2", frame}, 2, "--bits must be a whole number from 3 to 8"},
        {{"encode", "-o", out, "--reduction", "rmSepia", frame}, 2, "unknown reduction \"rmSepia\""},
        {{"encode", "-o", out, "--reduction", "palette", frame}, 2, "rmPalette needs a palette"},
        {{"encode", "-o", out, "--dither", "atkinson", frame}, 2, "unknown dither mode \"atkinson\""},
        {{"encode", "-o", out, "--transparent", "00FF0", frame}, 2, "--transparent takes RRGGBB"},
        {{"encode", "-o", out, "--delay-ms"}, 2, "option --delay-ms needs a value"},
        {{"encode", "-o", out, frame, path("missing.png").string()}, 1, "cannot read frame"},
        {{"encode", "-o", out, frame, path("junk.png").string()}, 1, "cannot read frame"},
        {{"encode", "-o", out, frame, other}, 1, "is 9x8, the first frame 8x8"},
        {{"encode", "-o", out, "--reduction", "none", manyColours}, 1, "Color table overflow"},
        {{"encode", "-o", path("no/such/dir/out.gif").string(), frame}, 1, "Cannot create a file beside"},
    };
    for (const Case& c : cases) {
        const test::CliResult r = test::runCli(c.args);
        EXPECT_EQ(r.status, c.status) << c.message << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Each refusal must be exactly one line on stderr.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // The output must never appear, even though every case names the same path.
        EXPECT_FALSE(fs::exists(out)) << c.message;
    }
    // Nothing beside the output either: no temporary left behind.
    for (const auto& entry : fs::directory_iterator(dir_.file("")))
        EXPECT_EQ(entry.path().string().find("out.gif"), std::string::npos) << entry.path();
}

// The second frame is missing, so the run fails, and the file already at the output path must keep
// its bytes.
TEST_F(EncodeCommandTest, FailureKeepsAnEarlierFileIntact)
{
    const std::string out = path("out.gif").string();
    std::ofstream(out, std::ios::binary) << "earlier";
    const test::CliResult r = test::runCli({"encode", "-o", out, save(picture(8, 8, 0), "f.png"), path("missing.png").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(test::readFile(out), "earlier");
}

// The version line is compared exactly and an unknown command gives status 2. Both `--help` and
// `encode --help` must list the options, a reduction name, a dither name and the exit status
// section.
TEST_F(EncodeCommandTest, HelpAndVersion)
{
    const test::CliResult version = test::runCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "loopwright-cli 2.0\n");
    EXPECT_EQ(test::runCli({"frobnicate"}).status, 2);
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"encode", "--help"}}) {
        const test::CliResult help = test::runCli(args);
        EXPECT_EQ(help.status, 0);
        for (const char* option : {"-o, --output", "--delay-ms", "--transparent", "--no-loop", "--reduction",
                                   "--dither", "--bits", "rmQuantizeWindows", "dmSteveArche", "Exit status"})
            EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
}

} // namespace
} // namespace lw
