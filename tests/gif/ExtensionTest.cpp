/*
 * Tests the GIF extension blocks that hang off frames. It checks the graphic control record's
 * initial layout and packed flag bits, and how a frame tracks its first such extension and its
 * transparency. It also checks the transparent index against the frame's active table, and
 * application extensions' identifier padding, the loop extension's defaults and sub-block
 * splitting. Each extension is constructed with the frame it belongs to, and addExtension then
 * gives it to that frame.
 */
#include "GifDocument.h"
#include "GraphicControlExtension.h"
#include "LoopExtension.h"
#include "UnknownApplicationExtension.h"
#include "WarningRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace lw {
namespace {

// Adds a 2x2 frame to doc and returns the stored frame.
GifFrame& addFrame(GifDocument& doc)
{
    auto frame = std::make_unique<GifFrame>(&doc);
    frame->setBounds(0, 0, 2, 2);
    return doc.frame(doc.addFrame(std::move(frame)));
}

TEST(GraphicControl, NewRecordIsBlockSizeFourAndZeros)
{
    GifDocument doc;
    GifFrame& frame = addFrame(doc);
    GraphicControlExtension gce(frame);
    const GraphicControlRecord& r = gce.record();
    // 0xF9 is the GIF graphic control label, and the block size of 4 covers the packed byte, the
    // two-byte delay and the transparent index.
    EXPECT_EQ(gce.extensionType(), 0xF9);
    EXPECT_EQ(gce.version(), GifVersion::gv89a);
    EXPECT_EQ(r.blockSize, 4);
    EXPECT_EQ(r.packedFields, 0);
    EXPECT_EQ(r.delayTime, 0);
    EXPECT_EQ(r.transparentColorIndex, 0);
    EXPECT_EQ(r.terminator, 0);
    EXPECT_EQ(gce.disposal(), DisposalMethod::dmNone);
}

TEST(GraphicControl, PackedFieldBits)
{
    struct Case {
        DisposalMethod disposal;
        bool transparent;
        bool userInput;
        std::uint8_t packed;
    };
    // Disposal occupies bits 2-4, user input bit 1 and transparency bit 0. dmBackground alone
    // gives 2 << 2 = 0x08, and dmPrevious with user input gives (3 << 2) | 2 = 0x0E.
    const Case cases[] = {
        {DisposalMethod::dmBackground, false, false, 0x08},
        {DisposalMethod::dmNoDisposal, true, false, 0x05},
        {DisposalMethod::dmPrevious, false, true, 0x0E},
        {DisposalMethod::dmNone, true, true, 0x03},
    };
    GifDocument doc;
    GifFrame& frame = addFrame(doc);
    for (const Case& c : cases) {
        GraphicControlExtension gce(frame);
        gce.setTransparent(c.transparent);
        gce.setUserInput(c.userInput);
        // Setting dmPrevious before the case's method shows that setDisposal replaces the old
        // disposal bits rather than OR-ing into them.
        gce.setDisposal(DisposalMethod::dmPrevious);
        gce.setDisposal(c.disposal);
        EXPECT_EQ(gce.record().packedFields, c.packed);
        EXPECT_EQ(gce.disposal(), c.disposal);
        EXPECT_EQ(gce.transparent(), c.transparent);
        EXPECT_EQ(gce.userInput(), c.userInput);
    }
}

TEST(GraphicControl, FrameTracksItsFirstExtensionAndTransparency)
{
    GifDocument doc;
    GifFrame& frame = addFrame(doc);
    auto first = std::make_unique<GraphicControlExtension>(frame);
    GraphicControlExtension* firstRaw = first.get();
    auto second = std::make_unique<GraphicControlExtension>(frame);
    // The frame reports the first extension built for it even before addExtension is called, and
    // the second one does not replace it.
    EXPECT_EQ(frame.graphicControlExtension(), firstRaw);
    frame.addExtension(std::move(first));
    frame.addExtension(std::move(second));

    firstRaw->setTransparent(true);
    EXPECT_TRUE(frame.transparent());
    // Deleting the tracked extension clears both transparency and the pointer; the second
    // extension stays in the list but is not promoted.
    frame.deleteExtension(0);
    EXPECT_FALSE(frame.transparent());
    EXPECT_EQ(frame.graphicControlExtension(), nullptr);
    EXPECT_EQ(frame.extensions().size(), 1u);
}

TEST(GraphicControl, TransparentIndexMustBeInTheActiveTable)
{
    GifDocument doc;
    test::WarningRecorder warnings(doc);
    GifFrame& frame = addFrame(doc);
    GraphicControlExtension gce(frame);
    gce.setTransparentColorIndex(200); // no table yet
    EXPECT_EQ(gce.transparentColorIndex(), 200);
    frame.colorMap().add(0x0000FF);
    frame.colorMap().add(kLime);
    gce.setTransparentColorIndex(1);
    EXPECT_EQ(gce.transparentColorIndex(), 1);
    EXPECT_EQ(gce.transparentColor(), kLime);
    // 2 is past the two-entry table, so the index falls back to 0 with a warning.
    gce.setTransparentColorIndex(2);
    EXPECT_EQ(gce.transparentColorIndex(), 0);
    EXPECT_THAT(warnings.messages, testing::ElementsAre("Invalid color index"));
    // An unknown colour is appended to the frame's table and gets index 2.
    gce.setTransparentColor(0x123456);
    EXPECT_EQ(gce.transparentColorIndex(), 2);
    EXPECT_EQ(frame.colorMap().count(), 3);
    gce.setDelay(1234);
    EXPECT_EQ(gce.delay(), 1234);
}

TEST(ApplicationExtension, IdentificationIsPaddedWithBlanks)
{
    GifDocument doc;
    GifFrame& frame = addFrame(doc);
    UnknownApplicationExtension ext(frame);
    // A new extension holds zero bytes, 8 for the identifier and 3 for authentication; the setters
    // pad short values with blanks and cut long ones to that width.
    EXPECT_EQ(ext.identifier(), std::string(8, '\0'));
    EXPECT_EQ(ext.authentication(), std::string(3, '\0'));
    ext.setIdentifier("ABC");
    ext.setAuthentication("1");
    EXPECT_EQ(ext.identifier(), "ABC     ");
    EXPECT_EQ(ext.authentication(), "1  ");
    ext.setIdentifier("TOOLONGNAME");
    EXPECT_EQ(ext.identifier(), "TOOLONGN");
    EXPECT_EQ(ext.extensionType(), 0xFF);
}

TEST(LoopExtension, IsNetscapeTwoPointZeroLoopingForever)
{
    GifDocument doc;
    GifFrame& frame = addFrame(doc);
    LoopExtension loop(frame);
    // Identifier and authentication joined read NETSCAPE2.0, and the loop count starts at 0.
    EXPECT_EQ(loop.identifier() + loop.authentication(), "NETSCAPE2.0");
    EXPECT_EQ(loop.loops(), 0);
    EXPECT_EQ(loop.bufferSize(), 0u);
}

TEST(UnknownApplicationExtension, LongDataIsCutIntoSubBlocks)
{
    GifDocument doc;
    GifFrame& frame = addFrame(doc);
    UnknownApplicationExtension ext(frame);
    // 600 bytes are cut into blocks of 255, 255 and 90; the empty block adds nothing, so three
    // remain.
    ext.addBlock(std::vector<std::uint8_t>(600, 7));
    ext.addBlock({});
    ASSERT_EQ(ext.blocks().size(), 3u);
    EXPECT_EQ(ext.blocks()[0].size(), 255u);
    EXPECT_EQ(ext.blocks()[2].size(), 90u);
}

} // namespace
} // namespace lw
