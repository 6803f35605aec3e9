// The command line against files from anywhere: each row either makes a
// GIF or ends with status 1 and one line on stderr, and a file that was at
// the output path before a refusal keeps its bytes.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "CliRun.h"
#include "CliVideos.h"
#include "GifRead.h"
#include "SmallDisk.h"
#include "TempDir.h"
#include "VideoFixtures.h"

namespace lw::test {
namespace {

namespace fs = std::filesystem;
using namespace testvideo;

const std::string kEarlier = "an avatar saved before";

struct Scene {
    TempDir dir;
    std::optional<SmallDisk> disk;
    std::string skipReason; // set by a row that cannot be set up here
};

std::string video(Scene& s, const std::string& name, const VideoRecipe& recipe)
{
    const std::string path = s.dir.file(name);
    fs::create_directories(fs::path(path).parent_path());
    writeLosslessVideo(path, recipe);
    return path;
}

// A binary PPM frame in one flat colour.
std::string frame(Scene& s, const std::string& name, int width, int height)
{
    const std::string path = s.dir.file(name);
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width << " " << height << "\n255\n";
    out << std::string(std::size_t(width) * height * 3, '\x50');
    return path;
}

std::string unreadable(Scene& s, std::string path)
{
    if (::geteuid() == 0)
        s.skipReason = "root reads a file whatever its permissions say";
    fs::permissions(path, fs::perms::none);
    return path;
}

// Outputs: the usual place, a folder where nobody may create files, a full
// disk. Where a file can be, an earlier avatar is there first.
std::string earlierAvatar(const std::string& path)
{
    writeTextFile(path, kEarlier);
    return path;
}
std::string usualOutput(Scene& s) { return earlierAvatar(s.dir.file("out.gif")); }
std::string refusedFolder(Scene&) { return "/proc/out.gif"; }
std::string fullDisk(Scene& s)
{
    const std::string folder = s.dir.file("small disk");
    s.disk.emplace(folder);
    if (!s.disk->mounted()) {
        s.skipReason = "a small tmpfs cannot be mounted here (needs root)";
        return usualOutput(s);
    }
    earlierAvatar(folder + "/out.gif");
    s.disk->fill();
    return folder + "/out.gif";
}
std::string renamedOutput(Scene& s, const std::string& name)
{
    fs::create_directories(fs::path(s.dir.file(name)).parent_path());
    return earlierAvatar(s.dir.file(name));
}

struct Row {
    const char* name;
    const char* command;
    std::string (*input)(Scene&);
    std::vector<std::string> options;
    int status;                         // 0: a GIF; 1: refused
    const char* says = "";              // part of the refusal
    std::string (*output)(Scene&) = usualOutput;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.command << ": " << r.name; }

const std::vector<Row> kRows = {
    // convert
    {"empty file", "convert", [](Scene& s) { writeEmptyFile(s.dir.file("e.mp4")); return s.dir.file("e.mp4"); },
     {}, 1, "cannot read"},
    {"truncated video", "convert",
     [](Scene& s) { writeTruncatedCopy(CliVideos::moving(), s.dir.file("t.mp4"), 3000); return s.dir.file("t.mp4"); },
     {}, 1, "cannot read"},
    {"text named .mp4", "convert",
     [](Scene& s) { writeTextFile(s.dir.file("x.mp4"), "not a video\n"); return s.dir.file("x.mp4"); }, {}, 1,
     "cannot read"},
    {"audio only", "convert", [](Scene& s) { writeAudioOnly(s.dir.file("a.mkv"), 500); return s.dir.file("a.mkv"); },
     {}, 1, "no video stream"},
    {"image renamed .avi", "convert",
     [](Scene& s) { writeBmpPicture(s.dir.file("i.avi")); return s.dir.file("i.avi"); }, {}, 1,
     "does not say how long it is"},
    {"no frames", "convert", [](Scene& s) { return video(s, "z.mkv", silentRecipe(16, 16, 0)); }, {}, 1, "cannot read"},
    {"1x1", "convert", [](Scene& s) { return video(s, "one.mkv", silentRecipe(1, 1, 400)); }, {}, 0},
    {"7680x4320", "convert", [](Scene& s) { return video(s, "8k.mkv", silentRecipe(7680, 4320, 80)); },
     {"--size", "32x32", "--fps", "25"}, 0},
    {"3x5", "convert", [](Scene& s) { return video(s, "odd.mkv", silentRecipe(3, 5, 400)); }, {}, 0},
    {"variable frame rate", "convert",
     [](Scene& s) {
         VideoRecipe recipe = silentRecipe(16, 16, 800);
         recipe.variableRate = true;
         return video(s, "vfr.mkv", recipe);
     },
     {}, 0},
    {"broken packets in the middle", "convert",
     [](Scene& s) {
         writeDamagedMiddleCopy(CliVideos::moving(), s.dir.file("b.mp4"));
         return s.dir.file("b.mp4");
     },
     {}, 0},
    {"very long file name", "convert",
     [](Scene& s) { return video(s, std::string(250, 'n') + ".mkv", silentRecipe(8, 8, 400)); }, {}, 0},
    {"non-ASCII and blanks in the path", "convert",
     [](Scene& s) { return video(s, "Ordner mit Ärger/動画 Nr 1.mkv", silentRecipe(8, 8, 400)); }, {}, 0, "",
     [](Scene& s) { return renamedOutput(s, "Ordner mit Ärger/Ausgabe ß.gif"); }},
    {"folder", "convert", [](Scene& s) { fs::create_directory(s.dir.file("f.mp4")); return s.dir.file("f.mp4"); },
     {}, 1, "folder"},
    {"unreadable file", "convert", [](Scene& s) { return unreadable(s, video(s, "locked.mkv", silentRecipe(8, 8, 400))); },
     {}, 1, "ermission"},
    {"output folder without write permission", "convert", [](Scene&) { return CliVideos::numbered(); }, {}, 1,
     "cannot write", refusedFolder},
    {"full disk", "convert", [](Scene&) { return CliVideos::numbered(); }, {}, 1, "space", fullDisk},
    // encode
    {"empty file", "encode", [](Scene& s) { writeEmptyFile(s.dir.file("e.png")); return s.dir.file("e.png"); }, {},
     1, "cannot read frame"},
    {"text named .png", "encode",
     [](Scene& s) { writeTextFile(s.dir.file("x.png"), "not a picture\n"); return s.dir.file("x.png"); }, {}, 1,
     "cannot read frame"},
    {"truncated picture", "encode",
     [](Scene& s) {
         writeTextFile(s.dir.file("t.ppm"), "P6\n8 8\n255\nabc");
         return s.dir.file("t.ppm");
     },
     {}, 1, "cannot read frame"},
    {"1x1", "encode", [](Scene& s) { return frame(s, "one.ppm", 1, 1); }, {}, 0},
    {"3x5", "encode", [](Scene& s) { return frame(s, "odd.ppm", 3, 5); }, {}, 0},
    {"very long file name", "encode", [](Scene& s) { return frame(s, std::string(250, 'n') + ".ppm", 4, 4); }, {}, 0},
    {"non-ASCII and blanks in the path", "encode", [](Scene& s) { return frame(s, "Bilder mit Ä/Bild 動.ppm", 4, 4); },
     {}, 0, "", [](Scene& s) { return renamedOutput(s, "Bilder mit Ä/Ausgabe ß.gif"); }},
    {"folder", "encode", [](Scene& s) { fs::create_directory(s.dir.file("f.png")); return s.dir.file("f.png"); }, {},
     1, "cannot read frame"},
    {"unreadable file", "encode", [](Scene& s) { return unreadable(s, frame(s, "locked.ppm", 4, 4)); }, {}, 1,
     "cannot read frame"},
    {"output folder without write permission", "encode", [](Scene& s) { return frame(s, "f.ppm", 4, 4); }, {}, 1,
     "Cannot create", refusedFolder},
    {"full disk", "encode", [](Scene& s) { return frame(s, "big.ppm", 200, 200); }, {"--dither", "stucki"}, 1,
     "space", fullDisk},
};

class BadInputTable : public testing::TestWithParam<Row> {};

TEST_P(BadInputTable, MakesAGifOrRefusesInOneLineAndKeepsTheEarlierFile)
{
    const Row& row = GetParam();
    Scene scene;
    const std::string in = row.input(scene);
    const std::string out = row.output(scene);
    if (!scene.skipReason.empty())
        GTEST_SKIP() << scene.skipReason;
    const bool earlierFile = fs::exists(out);
    const std::string outFolder = fs::path(out).parent_path().string();
    const std::vector<std::string> before = folderEntries(outFolder);

    std::vector<std::string> args{row.command};
    if (row.command == std::string("convert"))
        args.push_back(in);
    args.insert(args.end(), {"-o", out});
    args.insert(args.end(), row.options.begin(), row.options.end());
    if (row.command == std::string("encode"))
        args.push_back(in);
    const CliResult run = runCli(args);

    EXPECT_EQ(run.status, row.status) << run.err;
    if (row.status == 0) {
        const DecodedGif gif = decodeGifFile(out);
        EXPECT_FALSE(gif.frames.empty());
        return;
    }
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_NE(run.err.find(row.says), std::string::npos) << run.err;
    if (earlierFile) {
        EXPECT_EQ(readFile(out), kEarlier);
        EXPECT_EQ(folderEntries(outFolder), before) << "nothing left beside it";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, BadInputTable, testing::ValuesIn(kRows), [](const auto& info) {
    std::string name = std::string(info.param.command) + "_" + info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

} // namespace
} // namespace lw::test
