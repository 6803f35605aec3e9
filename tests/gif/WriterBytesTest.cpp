/*
 * Pins the exact bytes GifDocument writes for small documents, built side by side with
 * ByteBuilder: version, screen descriptor, padded global and local tables, loop, control and
 * unknown application blocks, and the trailer. Further tests check that one control block on any
 * frame switches the version to 89a, that errors carry their texts and leave earlier bytes in
 * place, how progress is reported, and that saving to a file gives the same bytes.
 */
#include "Bytes.h"
#include "GifDocument.h"
#include "GifError.h"
#include "GraphicControlExtension.h"
#include "LoopExtension.h"
#include "UnknownApplicationExtension.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace lw {
namespace {

using test::ByteBuilder;
using test::Bytes;

// Image data of a single pixel 0: clear, 0, end.
const Bytes kPixel0At8Bits = {0x08, 0x04, 0x00, 0x01, 0x04, 0x04, 0x00};
// A table padded to 4 entries still uses the 2-bit form, and one padded to 8 uses the 3-bit form.
const Bytes kPixel0At2Bits = {0x02, 0x02, 0x44, 0x01, 0x00};
const Bytes kPixel0At3Bits = {0x03, 0x02, 0x08, 0x09, 0x00};

// The frame is moved into the document, so the reference is fetched back through the index that
// addFrame returns.
GifFrame& addFrame(GifDocument& doc, int width = 1, int height = 1)
{
    auto frame = std::make_unique<GifFrame>(&doc);
    frame->setBounds(0, 0, width, height);
    return doc.frame(doc.addFrame(std::move(frame)));
}

// Entry v, counting from 1, is (3v, 2v, v) cast to bytes. At v = 256 every channel wraps to 0.
void addColors(GifColorMap& map, int count)
{
    for (int v = 1; v <= count; ++v)
        map.add(GifColor{static_cast<std::uint8_t>(3 * v), static_cast<std::uint8_t>(2 * v),
                         static_cast<std::uint8_t>(v)});
}

// Mirrors addColors byte for byte, since & 0xFF matches the uint8 cast, then appends zero entries
// up to padded. For example, count 3 with padded 4 adds 3 zero bytes.
ByteBuilder& colorTable(ByteBuilder& b, int count, int padded)
{
    for (int i = 0; i < count; ++i) {
        const int v = i + 1;
        b.u8({(3 * v) & 0xFF, (2 * v) & 0xFF, v & 0xFF});
    }
    return b.repeat(0, static_cast<std::size_t>(3 * (padded - count)));
}

// A negative transparentIndex leaves the block without transparency.
void addGce(GifFrame& frame, int delay, int transparentIndex)
{
    auto gce = std::make_unique<GraphicControlExtension>(frame);
    gce->setDelay(static_cast<std::uint16_t>(delay));
    if (transparentIndex >= 0) {
        gce->setTransparentColorIndex(transparentIndex);
        gce->setTransparent(true);
    }
    frame.addExtension(std::move(gce));
}

// build fills a fresh document, and expected returns the bytes that each save must produce.
struct FileCase {
    const char* name;
    std::function<void(GifDocument&)> build;
    std::function<Bytes()> expected;
};

const FileCase kFileCases[] = {
    {"what the recording writes: loop on the first frame, control block on each, 256 local colours",
     [](GifDocument& doc) {
         for (int i = 0; i < 2; ++i) {
             GifFrame& frame = addFrame(doc);
             addColors(frame.colorMap(), 256);
             if (i == 0)
                 frame.addExtension(std::make_unique<LoopExtension>(frame));
             addGce(frame, 10, i == 0 ? 5 : -1);
         }
     },
     [] {
         ByteBuilder b;
         b.text("GIF89a").u16(1).u16(1).u8({0x77, 0, 0});
         b.u8({0x21, 0xFF, 0x0B}).text("NETSCAPE2.0").u8({0x03, 0x01, 0x00, 0x00, 0x00});
         // The first frame's loop block comes before everything else, and each frame writes its
         // control block before its image descriptor.
         for (int i = 0; i < 2; ++i) {
             b.u8({0x21, 0xF9, 0x04, i == 0 ? 0x01 : 0x00}).u16(10).u8({i == 0 ? 5 : 0, 0x00});
             b.u8({0x2C}).u16(0).u16(0).u16(1).u16(1).u8({0x87});
             colorTable(b, 256, 256).append(kPixel0At8Bits);
         }
         return b.u8({0x3B}).bytes;
     }},
    {"2-entry table: 6 bytes, packed 0x80, GIF87a without extensions",
     [](GifDocument& doc) { addColors(addFrame(doc).colorMap(), 2); },
     [] {
         ByteBuilder b;
         b.text("GIF87a").u16(1).u16(1).u8({0x00, 0, 0});
         b.u8({0x2C}).u16(0).u16(0).u16(1).u16(1).u8({0x80});
         return colorTable(b, 2, 2).append(kPixel0At2Bits).u8({0x3B}).bytes;
     }},
    {"3-entry table: padded to 4 entries, packed 0x81",
     [](GifDocument& doc) { addColors(addFrame(doc).colorMap(), 3); },
     [] {
         ByteBuilder b;
         b.text("GIF87a").u16(1).u16(1).u8({0x11, 0, 0});
         b.u8({0x2C}).u16(0).u16(0).u16(1).u16(1).u8({0x81});
         return colorTable(b, 3, 4).append(kPixel0At2Bits).u8({0x3B}).bytes;
     }},
    {"interlaced frame keeps its flag next to the local table",
     [](GifDocument& doc) {
         GifFrame& frame = addFrame(doc);
         frame.setInterlaced(true);
         addColors(frame.colorMap(), 2);
     },
     [] {
         ByteBuilder b;
         b.text("GIF87a").u16(1).u16(1).u8({0x00, 0, 0});
         b.u8({0x2C}).u16(0).u16(0).u16(1).u16(1).u8({0xC0});
         return colorTable(b, 2, 2).append(kPixel0At2Bits).u8({0x3B}).bytes;
     }},
    {"global table of 5 colours: 8 entries, frame without its own table",
     [](GifDocument& doc) {
         addColors(doc.globalColorMap(), 5);
         addFrame(doc);
     },
     [] {
         ByteBuilder b;
         b.text("GIF87a").u16(1).u16(1).u8({0xA2, 0, 0});
         colorTable(b, 5, 8);
         b.u8({0x2C}).u16(0).u16(0).u16(1).u16(1).u8({0x00});
         return b.append(kPixel0At3Bits).u8({0x3B}).bytes;
     }},
    {"empty frame with a control block gives its 8 bytes and nothing else",
     [](GifDocument& doc) {
         // The frame has no bounds, so only its control block is written, with no image descriptor
         // or data, and the screen is 0 by 0.
         GifFrame& frame = doc.frame(doc.addFrame(std::make_unique<GifFrame>(&doc)));
         addGce(frame, 7, -1);
     },
     [] {
         ByteBuilder b;
         b.text("GIF89a").u16(0).u16(0).u8({0x77, 0, 0});
         b.u8({0x21, 0xF9, 0x04, 0x00}).u16(7).u8({0, 0});
         return b.u8({0x3B}).bytes;
     }},
    {"loop count, buffer size and an unknown application block",
     [](GifDocument& doc) {
         GifFrame& frame = addFrame(doc);
         addColors(frame.colorMap(), 2);
         auto loop = std::make_unique<LoopExtension>(frame);
         loop->setLoops(3);
         // The buffer size follows the loop count as a sub-block of its own, low byte first.
         loop->setBufferSize(0x01020304);
         frame.addExtension(std::move(loop));
         auto other = std::make_unique<UnknownApplicationExtension>(frame);
         // Identifier and authentication share one 11-byte field, so the two-character
         // authentication is padded with a space.
         other->setIdentifier("ABCDEFGH");
         other->setAuthentication("XY");
         const std::uint8_t data[] = {1, 2, 3};
         other->addBlock(data);
         frame.addExtension(std::move(other));
     },
     [] {
         ByteBuilder b;
         b.text("GIF89a").u16(1).u16(1).u8({0x00, 0, 0});
         b.u8({0x21, 0xFF, 0x0B}).text("NETSCAPE2.0").u8({0x03, 0x01, 0x03, 0x00});
         b.u8({0x05, 0x02, 0x04, 0x03, 0x02, 0x01, 0x00});
         b.u8({0x21, 0xFF, 0x0B}).text("ABCDEFGHXY ").u8({0x03, 1, 2, 3, 0x00});
         b.u8({0x2C}).u16(0).u16(0).u16(1).u16(1).u8({0x80});
         return colorTable(b, 2, 2).append(kPixel0At2Bits).u8({0x3B}).bytes;
     }},
};

TEST(Writer, DocumentsGiveTheseExactBytesOnEverySave)
{
    for (const FileCase& c : kFileCases) {
        GifDocument doc;
        c.build(doc);
        // The second save must give identical bytes, so saving must not change the document.
        const Bytes first = test::written([&](std::ostream& out) { doc.saveToStream(out); });
        EXPECT_EQ(first, c.expected()) << c.name;
        const Bytes second = test::written([&](std::ostream& out) { doc.saveToStream(out); });
        EXPECT_EQ(second, first) << c.name << " (second save)";
    }
}

TEST(Writer, OneControlBlockOnAnyFrameMakesTheFile89a)
{
    // withGce -1 adds no control block, while 0 to 2 puts one on that frame only, so first, middle
    // and last positions are each tried.
    for (int withGce = -1; withGce < 3; ++withGce) {
        GifDocument doc;
        for (int i = 0; i < 3; ++i) {
            GifFrame& frame = addFrame(doc);
            addColors(frame.colorMap(), 256);
            if (i == withGce)
                addGce(frame, 0, -1);
        }
        const Bytes out = test::written([&](std::ostream& o) { doc.saveToStream(o); });
        EXPECT_EQ(std::string(out.begin(), out.begin() + 6), withGce < 0 ? "GIF87a" : "GIF89a") << withGce;
    }
}

TEST(Writer, ScreenDescriptorSizeFieldMatchesTheGlobalTableWritten)
{
    // A deep local table must not make the header announce a larger global
    // table than the one that follows it.
    GifDocument doc;
    addColors(doc.globalColorMap(), 2);
    addColors(addFrame(doc).colorMap(), 256);
    // Index 10 is the screen descriptor's packed byte, after the 6 signature bytes and the two
    // 2-byte sizes.
    const Bytes out = test::written([&](std::ostream& o) { doc.saveToStream(o); });
    EXPECT_EQ(out[10], 0xF0); // table present, resolution 7, 2 entries
    // The 13 header bytes plus the 2-entry global table's 6 bytes put the image separator at index
    // 19. This shows exactly the announced table was written.
    EXPECT_EQ(out[13 + 6], 0x2C);
}

// Returns the message of a GifError thrown by action, or "no error" if nothing is thrown. Other
// exception types pass through.
std::string errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const GifError& e) {
        return e.what();
    }
    return "no error";
}

TEST(Writer, FailuresPropagateWithTheirTexts)
{
    GifDocument empty;
    std::ostringstream out;
    // A document without frames fails before any byte is written.
    EXPECT_EQ(errorOf([&] { empty.saveToStream(out); }), "Unsupported GIF version");
    EXPECT_TRUE(out.str().empty());

    GifDocument doc;
    GifFrame& frame = addFrame(doc, 2, 1);
    addColors(frame.colorMap(), 3);
    // Index 3 lies inside the table padded to 4 entries but past the 3 colours added, so the check
    // is against the real colours.
    frame.setPixel(1, 0, 3);
    EXPECT_EQ(errorOf([&] { doc.saveToStream(out); }), "Color not in color table");
    EXPECT_EQ(out.str().substr(0, 6), "GIF87a"); // what came before stays

    // A valid index is put back, so the only failure left is the stream's bad state.
    frame.setPixel(1, 0, 2);
    std::ostringstream broken;
    broken.setstate(std::ios::badbit);
    EXPECT_EQ(errorOf([&] { doc.saveToStream(broken); }), "Stream write error");
}

TEST(Writer, ProgressRunsFromStartingToEnding)
{
    GifDocument doc;
    for (int i = 0; i < 3; ++i)
        addColors(addFrame(doc).colorMap(), 2);
    std::vector<std::pair<ProgressStage, int>> reports;
    doc.setProgressHandler([&](ProgressStage stage, int percent, const std::string& message) {
        EXPECT_EQ(message, "Saving...");
        reports.emplace_back(stage, percent);
    });
    std::ostringstream out;
    doc.saveToStream(out);
    using P = ProgressStage;
    // Three frames give running reports at 33, 67 and 100, the rounded thirds, between one start
    // at 0 and one end at 100.
    EXPECT_THAT(reports, testing::ElementsAre(std::pair{P::psStarting, 0}, std::pair{P::psRunning, 33},
                                              std::pair{P::psRunning, 67}, std::pair{P::psRunning, 100},
                                              std::pair{P::psEnding, 100}));

    reports.clear();
    // Index 9 is outside frame 1's 2-entry table, so the save fails partway and ends with an
    // ending report at 0 instead of 100.
    doc.frame(1).setPixel(0, 0, 9);
    EXPECT_THROW(doc.saveToStream(out), GifError);
    EXPECT_EQ(reports.back(), (std::pair{P::psEnding, 0}));
}

TEST(Writer, SaveToFileWritesTheSameBytesAndReportsFilesItCannotCreate)
{
    GifDocument doc;
    addColors(addFrame(doc, 3, 2).colorMap(), 4);
    const auto dir = std::filesystem::temp_directory_path() / "lw_writer_test";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "out.gif").string();
    {
        std::ofstream old(path);
        old << std::string(5000, 'x'); // longer than the GIF: must be truncated
    }
    doc.saveToFile(path);
    std::ifstream in(path, std::ios::binary);
    const std::string onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file must hold exactly the bytes a stream save gives, with none of the old 5000 left.
    EXPECT_EQ(test::toBytes(onDisk), test::written([&](std::ostream& o) { doc.saveToStream(o); }));

    // The parent directory does not exist, and the expected message quotes the full path.
    const std::string missing = (dir / "no such dir" / "out.gif").string();
    EXPECT_EQ(errorOf([&] { doc.saveToFile(missing); }), "Cannot create file \"" + missing + "\"");
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace lw
