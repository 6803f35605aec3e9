/*
 * Tests GifDocument: its defaults, how the logical screen size relates to its frames, and the
 * accepted range of reduction bits. It also checks the document-wide version and depth derived
 * from frames, clearing, frame ownership, and the background colour index kept in the header.
 * Frames enter through addFrame, which takes ownership and returns their index. errorOf turns a
 * thrown GifError into its message so expected failures read as string comparisons, and
 * WarningRecorder collects the warnings the document emits without throwing.
 */
#include "GifDocument.h"
#include "GifError.h"
#include "GraphicControlExtension.h"
#include "WarningRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace lw {
namespace {

// Sizes the frame before handing it over, so the document sees its bounds; the returned reference
// points at the frame now owned by doc.
GifFrame& addFrame(GifDocument& doc, int left, int top, int width, int height)
{
    auto frame = std::make_unique<GifFrame>(&doc);
    frame->setBounds(left, top, width, height);
    return doc.frame(doc.addFrame(std::move(frame)));
}

// Returns the GifError message, or "no error" when the action completes; other exception types
// propagate.
std::string errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const GifError& e) {
        return e.what();
    }
    return "no error";
}

TEST(Document, StartsEmptyWithTheDefaults)
{
    GifDocument doc;
    EXPECT_TRUE(doc.empty());
    EXPECT_EQ(doc.width(), 0);
    EXPECT_EQ(doc.height(), 0);
    EXPECT_TRUE(doc.globalColorMap().empty());
    EXPECT_EQ(doc.colorReduction(), ColorReduction::rmNetscape);
    EXPECT_EQ(doc.reductionBits(), 8);
    EXPECT_EQ(doc.ditherMode(), DitherMode::dmNearest);
    EXPECT_EQ(doc.compression(), GifCompression::gcLZW);
    EXPECT_EQ(doc.version(), GifVersion::gvUnknown);
}

TEST(Document, ScreenCannotShrinkBelowAFrame)
{
    GifDocument doc;
    // A 10x10 frame at (5,6) needs a 15x16 screen, which the first frame sets; anything smaller
    // throws and keeps the size.
    addFrame(doc, 5, 6, 10, 10);
    EXPECT_EQ(errorOf([&] { doc.setWidth(14); }), "Image width too small for contained frames");
    EXPECT_EQ(errorOf([&] { doc.setHeight(15); }), "Image height too small for contained frames");
    EXPECT_EQ(doc.width(), 15);
    EXPECT_EQ(doc.height(), 16);
    // Growing is allowed, and so is shrinking back to exactly the frame's bottom edge, 16.
    doc.setWidth(40);
    doc.setHeight(16);
    EXPECT_EQ(doc.width(), 40);
    EXPECT_EQ(doc.height(), 16);
    // 65536 does not fit in 16 bits.
    EXPECT_EQ(errorOf([&] { doc.setWidth(65536); }), "Range check error");
}

TEST(Document, ReductionBitsAcceptsThreeToEight)
{
    GifDocument doc;
    for (int bits : {3, 5, 8}) {
        doc.setReductionBits(bits);
        EXPECT_EQ(doc.reductionBits(), bits);
    }
    // Values outside 3..8 throw and leave the last accepted value, 8, in place.
    for (int bits : {2, 9, 0, -1}) {
        EXPECT_EQ(errorOf([&] { doc.setReductionBits(bits); }), "Invalid Bits Per Pixel value");
        EXPECT_EQ(doc.reductionBits(), 8);
    }
}

TEST(Document, VersionIsTheHighestFrameVersion)
{
    GifDocument doc;
    addFrame(doc, 0, 0, 1, 1);
    GifFrame& second = addFrame(doc, 0, 0, 1, 1);
    // Plain frames give 87a; one graphic control extension on any frame raises the document to
    // 89a.
    EXPECT_EQ(doc.version(), GifVersion::gv87a);
    second.addExtension(std::make_unique<GraphicControlExtension>(second));
    EXPECT_EQ(doc.version(), GifVersion::gv89a);
    // The header's own version does not count.
    doc.setAspectRatio(49);
    // Setting an aspect ratio lifts the header to 89a, but the document version still falls back
    // to 87a once the extension is deleted.
    EXPECT_EQ(doc.header().version(), GifVersion::gv89a);
    second.deleteExtension(0);
    EXPECT_EQ(doc.version(), GifVersion::gv87a);
}

TEST(Document, DepthIsTheLargestOverHeaderAndFrames)
{
    GifDocument doc;
    for (int i = 0; i < 3; ++i)
        doc.globalColorMap().add(static_cast<ColorValue>(i));
    GifFrame& frame = addFrame(doc, 0, 0, 1, 1);
    // Three global entries need 2 bits; colorResolution is bitsPerPixel - 1 here and in the next
    // check.
    EXPECT_EQ(doc.bitsPerPixel(), 2);
    EXPECT_EQ(doc.colorResolution(), 1);
    for (int i = 0; i < 20; ++i)
        frame.colorMap().add(static_cast<ColorValue>(i));
    // Twenty local entries need 5 bits, which now exceeds the global table's 2, so the frame sets
    // the depth.
    EXPECT_EQ(doc.bitsPerPixel(), 5);
    EXPECT_EQ(doc.colorResolution(), 4);
}

TEST(Document, ClearDropsFramesTableAndScreen)
{
    GifDocument doc;
    addFrame(doc, 0, 0, 8, 8);
    doc.globalColorMap().add(kLime);
    doc.clear();
    EXPECT_TRUE(doc.empty());
    EXPECT_EQ(doc.width(), 0);
    EXPECT_EQ(doc.height(), 0);
    EXPECT_TRUE(doc.globalColorMap().empty());
    // A cleared document takes a new first frame silently again.
    test::WarningRecorder warnings(doc);
    addFrame(doc, 0, 0, 4, 4);
    // After clear the screen is 0x0 again, so the new frame sets it the way a first frame does,
    // without warnings.
    EXPECT_TRUE(warnings.messages.empty());
}

TEST(Document, AddFrameAdoptsAFrameBuiltWithoutDocument)
{
    GifDocument doc;
    test::WarningRecorder warnings(doc);
    addFrame(doc, 0, 0, 10, 10);
    auto loose = std::make_unique<GifFrame>(nullptr);
    loose->setBounds(0, 0, 20, 5);
    GifFrame* raw = loose.get();
    // A frame made without a document is adopted: it gets index 1 and its document becomes doc.
    EXPECT_EQ(doc.addFrame(std::move(loose)), 1);
    EXPECT_EQ(raw->document(), &doc);
    EXPECT_EQ(doc.width(), 20);
    // The 20-wide frame grows the screen from 10 to 20, recording a width warning and an
    // exceeds-screen warning.
    EXPECT_THAT(warnings.messages, testing::ElementsAre("Image width too small for contained frames",
                                                        "Image exceeds Logical Screen size"));
    EXPECT_EQ(errorOf([&] { doc.addFrame(nullptr); }), "Object type not supported for operation");
}

TEST(Document, FramesCanBeTakenAndDeleted)
{
    GifDocument doc;
    GifFrame& first = addFrame(doc, 0, 0, 1, 1);
    addFrame(doc, 0, 0, 1, 1);
    // takeFrame returns ownership of the same object and removes it from the list, while
    // deleteFrame destroys the frame; index 0 on an empty document is out of range.
    std::unique_ptr<GifFrame> taken = doc.takeFrame(0);
    EXPECT_EQ(taken.get(), &first);
    EXPECT_EQ(doc.frameCount(), 1);
    doc.deleteFrame(0);
    EXPECT_TRUE(doc.empty());
    EXPECT_EQ(errorOf([&] { doc.deleteFrame(0); }), "Range check error");
}

TEST(Header, BackgroundIndexMustBeInTheGlobalTable)
{
    GifDocument doc;
    test::WarningRecorder warnings(doc);
    doc.setBackgroundColorIndex(7); // no table: kept as given
    EXPECT_EQ(doc.backgroundColorIndex(), 7);
    doc.globalColorMap().add(0x0000FF);
    doc.globalColorMap().add(0x00FF00);
    // 2 is past the two-entry table, so the index becomes 0 and one warning is recorded.
    doc.setBackgroundColorIndex(2);
    EXPECT_EQ(doc.backgroundColorIndex(), 0);
    EXPECT_THAT(warnings.messages, testing::ElementsAre("Invalid color index"));
    // setBackgroundColor selects the existing entry for a known colour and appends an unknown one
    // at index 2.
    doc.setBackgroundColor(0x00FF00);
    EXPECT_EQ(doc.backgroundColorIndex(), 1);
    doc.setBackgroundColor(0xFF0000);
    EXPECT_EQ(doc.backgroundColorIndex(), 2);
    EXPECT_EQ(doc.backgroundColor(), 0xFF0000u);
}

} // namespace
} // namespace lw
