/*
 * Tests the files written after a conversion: the exact text of the preview page,
 * writeFileReplacing, and the name saveAsFileName derives from the user's choice.
 * writeFileReplacing must either write the whole new content or leave the previous file untouched.
 * The TempDir fixture gives each test an empty folder of its own and removes it afterwards;
 * entries() lets tests prove that no temporary or partial file was left behind.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>

#include <QString>

#include "ReplacingFile.h"
#include "ResultPage.h"
#include "SaveAsName.h"

namespace lw {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path)
{
    // The file is read in binary mode, so bytes such as \r\n come back unchanged. A missing file
    // yields an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class TempDir : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id and test name keep parallel runs and separate tests out of each other's
        // folders. remove_all first clears anything left by a crashed run.
        dir = fs::temp_directory_path() /
              ("lw-result-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::size_t entries() const
    {
        // Only top-level entries are counted.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
    fs::path dir;
};

TEST(PreviewPageTest, SixLinesEndedByCarriageReturnLineFeed)
{
    // Every line, including the last, must end in \r\n.
    const std::string expected =
        "<html><head><title>Result of Conversion</title></head>\r\n"
        "<body>\r\n"
        "<div align=\"center\">The video clip was successfully converted to animated GIF!<br>\r\n"
        "Click \"Save As...\" button on the program window and choose where to save the picture.<br><br>\r\n"
        "<img src=\"out.gif\"><br><br>\r\n"
        "</body></html>\r\n";
    EXPECT_EQ(previewPageText(), expected);
}

using ReplacingFileTest = TempDir;

TEST_F(ReplacingFileTest, CreatesAndReplacesWithoutLeavingOtherFiles)
{
    const fs::path target = dir / "out.gif";
    writeFileReplacing(target.string(), "first");
    EXPECT_EQ(readAll(target), "first");
    writeFileReplacing(target.string(), "second, longer");
    EXPECT_EQ(readAll(target), "second, longer");
    // Exactly one entry remains after two writes, so nothing used while replacing the file stays
    // behind.
    EXPECT_EQ(entries(), 1u);
}

TEST_F(ReplacingFileTest, FailedWriteKeepsThePreviousFile)
{
    const fs::path target = dir / "out.gif";
    writeFileReplacing(target.string(), "good");
    // A file size limit makes the write itself fail half-way, even for root.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // The 16-byte limit is above the 4 bytes of "good" but far below the 4096 bytes written next,
    // so the second write fails part-way through.
    small.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(writeFileReplacing(target.string(), std::string(4096, 'x')), std::runtime_error);
    // The limit is put back before anything else runs, so later tests in the same process can
    // write full-size files.
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(readAll(target), "good");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(ReplacingFileTest, MissingFolderFailsWithTheName)
{
    const fs::path target = dir / "missing" / "out.html";
    try {
        writeFileReplacing(target.string(), "x");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // The message must contain the whole target path.
        EXPECT_NE(std::string(e.what()).find(target.string()), std::string::npos) << e.what();
    }
    // No entry at all: neither a part file nor the missing folder may appear.
    EXPECT_EQ(entries(), 0u);
}

TEST_F(ReplacingFileTest, TargetThatCannotBeReplacedStaysAndLeavesNoPart)
{
    const fs::path target = dir / "taken";
    // A non-empty directory stands at the target path, so it cannot be replaced by a file. The
    // write must throw and leave the directory and its contents as they were.
    fs::create_directories(target / "inside");
    EXPECT_THROW(writeFileReplacing(target.string(), "x"), std::runtime_error);
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    EXPECT_EQ(entries(), 1u);
}

TEST(SaveAsNameTest, GifIsAppendedUnlessThereIsAThreeLetterExtension)
{
    // These cases pin the exact rule, including results that a plain "three letters after the last
    // dot" rule would not give. For example, "/home/u/a.b.c" is kept as it is, ".gif" still gets
    // ".gif" appended, and a three-letter extension is kept whatever its letter case.
    const std::pair<const char*, const char*> cases[] = {
        {"clip", "clip.gif"},
        {"clip.png", "clip.png"},
        {"clip.jpeg", "clip.jpeg.gif"},
        {"clip.gif", "clip.gif"},
        {"a.gi", "a.gi.gif"},
        {".gif", ".gif.gif"},
        {"abcd", "abcd.gif"},
        {"x", "x.gif"},
        {"/home/u/Pictures/clip.", "/home/u/Pictures/clip..gif"},
        {"/home/u/a.b.c", "/home/u/a.b.c"},
        {"/home/u/my.avatar.GIF", "/home/u/my.avatar.GIF"},
    };
    for (const auto& [chosen, written] : cases)
        EXPECT_EQ(saveAsFileName(QString::fromUtf8(chosen)).toStdString(), written);
}

} // namespace
} // namespace lw
