/*
 * Checks that `convert` refuses each bad input or option with one line on stderr, the right exit
 * status and no file left behind. Each parameterised case builds the argument list as video, `-o`,
 * a fresh output path, then the case's options, and runs the command line. It then checks the
 * status (1 when the video, clip, crop or memory cannot work, 2 when the words are wrong), a part
 * of the message, an empty stdout and an empty temporary folder. The broken inputs are written to
 * disk once and shared by every case that needs them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliRun.h"
#include "CliVideos.h"
#include "TempDir.h"
#include "VideoFixtures.h"

namespace lw::test {
namespace {

// Inputs that are no video, made once.
struct BrokenInputs {
    // Declared before the path fields on purpose: members are built in declaration order, so the
    // folder exists when `dir.file` is called for each path below.
    testvideo::TempDir dir;
    std::string text = dir.file("notes.mp4");
    std::string audio = dir.file("tone.wav");
    std::string empty = dir.file("empty.mkv");
    // The files are written only after all paths are set, because the constructor body runs after
    // member initialisation.
    BrokenInputs()
    {
        testvideo::writeTextFile(text, "not a video\n");
        testvideo::writeAudioOnly(audio, 1000);
        testvideo::writeEmptyFile(empty);
    }
    // The function-local static is built on the first call and then reused, so the files are
    // written at most once per run, and only if some case asks for a broken input.
    static const BrokenInputs& get()
    {
        static const BrokenInputs inputs;
        return inputs;
    }
};

enum class Input { Numbered, Missing, Text, AudioOnly, Empty };

// Maps a case's input kind to a path; `Numbered` and `Missing` never touch `BrokenInputs`, so
// those cases create no files.
std::string inputPath(Input input)
{
    switch (input) {
    case Input::Numbered: return CliVideos::numbered();
    case Input::Missing: return "/nonexistent/clip.mp4";
    case Input::Text: return BrokenInputs::get().text;
    case Input::AudioOnly: return BrokenInputs::get().audio;
    case Input::Empty: return BrokenInputs::get().empty;
    }
    // Reached only for a value outside the enumerators; it keeps every path through the function
    // returning.
    return {};
}

struct ErrorCase {
    std::string name;
    Input input;
    std::vector<std::string> options;
    int status;
    std::string says; // part of the message
};

// Lets gtest show a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class ConvertErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(ConvertErrorTest, OneLineOnStderrTheRightStatusAndNoFile)
{
    const ErrorCase& c = GetParam();
    const testvideo::TempDir dir;
    const std::string out = dir.file("avatar.gif");
    std::vector<std::string> args{"convert", inputPath(c.input), "-o", out};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliResult run = runCli(args);

    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    // Must come before the newline check: on an empty message `size() - 1` wraps to `npos`, which
    // equals what `find` returns, so that check would pass.
    ASSERT_FALSE(run.err.empty());
    // The first newline must be the last character, so the message is exactly one line. For
    // example, "x: cannot read\n" has size 15 and its newline at 14.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_EQ(run.out, "");
    // `dir.file("")` names the temporary folder itself; an empty listing means neither the output
    // nor any temporary was left.
    EXPECT_TRUE(folderEntries(dir.file("")).empty());
}

// Worked examples: `--start 1 --end 1.05` spans 50 ms, under one 100 ms frame at the default 10
// fps, and the crop 40,0,32,32 ends at x = 72, past the 64-pixel width.
const std::vector<ErrorCase> kErrors = {
    // Bad input: the video, the clip or the crop does not fit, or the output cannot be written.
    {"Missing", Input::Missing, {}, 1, "cannot read /nonexistent/clip.mp4"},
    {"TextFile", Input::Text, {}, 1, "cannot read"},
    {"AudioOnly", Input::AudioOnly, {}, 1, "no video stream"},
    {"EmptyFile", Input::Empty, {}, 1, "cannot read"},
    {"StartPastEnd", Input::Numbered, {"--start", "00:00:05"}, 1, "past the end of the video"},
    {"StartAtEnd", Input::Numbered, {"--start", "2"}, 1, "past the end of the video"},
    {"ShorterThanOneFrame", Input::Numbered, {"--start", "1", "--end", "1.05"}, 1,
     "shorter than one frame (100 ms at 10 fps)"},
    {"CropOutsideRight", Input::Numbered, {"--crop", "40,0,32,32"}, 1,
     "the crop 40,0,32,32 reaches outside the 64x48 picture"},
    {"CropOutsideBottom", Input::Numbered, {"--crop", "0,40,10,10"}, 1, "reaches outside"},
    // 61 frames of 65535*65535 need about 260 GB: refused before any decoding.
    {"AvatarBeyondMemory", Input::Numbered, {"--size", "65535x65535", "--fps", "30"}, 1,
     "MB of memory for 61 frames of 65535*65535 pixels"},
    // Bad usage: the words themselves are wrong.
    {"SizeZero", Input::Numbered, {"--size", "0x100"}, 2, "--size wants a width and a height from 1 to 65535"},
    {"SizeTooLarge", Input::Numbered, {"--size", "100*65536"}, 2, "--size wants"},
    {"SizeNegative", Input::Numbered, {"--size", "-5x10"}, 2, "--size wants"},
    {"SizeNoSeparator", Input::Numbered, {"--size", "100"}, 2, "--size wants"},
    {"SizeText", Input::Numbered, {"--size", "abc"}, 2, "--size wants"},
    {"BadTime", Input::Numbered, {"--start", "1:2"}, 2, "--start wants a time"},
    {"EndBeforeStart", Input::Numbered, {"--start", "1", "--end", "0.5"}, 2, "must come after the start"},
    {"FpsZero", Input::Numbered, {"--fps", "0"}, 2, "--fps wants a whole number from 1 to 30"},
    {"FpsTooHigh", Input::Numbered, {"--fps", "31"}, 2, "--fps wants"},
    {"CropMalformed", Input::Numbered, {"--crop", "1,2,3"}, 2, "--crop wants LEFT,TOP,WIDTH,HEIGHT"},
    {"CropEmpty", Input::Numbered, {"--crop", "0,0,0,10"}, 2, "width and height of 1 or more"},
    {"UnknownOption", Input::Numbered, {"--colour"}, 2, "unknown option --colour"},
    {"MissingValue", Input::Numbered, {"--fps"}, 2, "--fps needs a value"},
};

// Each case's `name` becomes the test name, so names must stay unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ConvertErrorTest, testing::ValuesIn(kErrors),
                         [](const auto& info) { return info.param.name; });

// Checks that an output that cannot be written gives status 1 and names the path, and that the
// temporary folder stays empty.
TEST(ConvertOutputErrors, AnUnwritableOutputIsRefusedBeforeDecoding)
{
    const testvideo::TempDir dir;
    // Two outputs that cannot be written: a file in a folder that does not exist, and the
    // temporary folder itself, which is a directory.
    for (const std::string& out : {dir.file("missing-folder/a.gif"), dir.file("")}) {
        const CliResult run = runCli({"convert", CliVideos::numbered(), "-o", out});
        EXPECT_EQ(run.status, 1) << out;
        EXPECT_NE(run.err.find("cannot write " + out), std::string::npos) << run.err;
    }
    EXPECT_TRUE(folderEntries(dir.file("")).empty());
}

// A run that fails after the output path is known must leave the existing file's content alone,
// and must leave no other file beside it.
TEST(ConvertOutputErrors, AFailedRunKeepsThePreviousFile)
{
    const testvideo::TempDir dir;
    const std::string out = dir.file("avatar.gif");
    testvideo::writeTextFile(out, "previous");
    const CliResult run = runCli({"convert", CliVideos::numbered(), "-o", out, "--start", "9"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(readFile(out), "previous");
    EXPECT_EQ(folderEntries(dir.file("")), std::vector<std::string>{"avatar.gif"});
}

// No video, no `-o`, or two videos are each refused as usage errors with status 2.
TEST(ConvertUsageErrors, NoVideoOrNoOutputIsBadUsage)
{
    EXPECT_EQ(runCli({"convert", "-o", "x.gif"}).status, 2);
    EXPECT_EQ(runCli({"convert", CliVideos::numbered()}).status, 2);
    EXPECT_EQ(runCli({"convert", "a.mp4", "b.mp4", "-o", "x.gif"}).status, 2);
}

} // namespace
} // namespace lw::test
