/*
 * Tests GifFrame: its initial state, and how setting bounds grows the document's logical screen
 * and replaces pixel storage. It also covers 16-bit range checks, bounds on pixel and scan-line
 * access, clearing, and the choice between local and global tables. The version a frame reports
 * and the refusal of extensions built for other frames are checked too. Frames are added to a
 * document through addFrame so that bounds changes reach the screen.
 */
#include "GifDocument.h"
#include "GifError.h"
#include "GraphicControlExtension.h"
#include "LoopExtension.h"
#include "WarningRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace lw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fails the test if the action returns normally or throws a GifError with another message; other
// exception types propagate.
void expectGifError(const std::function<void()>& action, const char* message)
{
    try {
        action();
        ADD_FAILURE() << "expected \"" << message << "\"";
    } catch (const GifError& e) {
        EXPECT_STREQ(e.what(), message);
    }
}

GifFrame& addFrame(GifDocument& doc, int left, int top, int width, int height)
{
    auto frame = std::make_unique<GifFrame>(&doc);
    frame->setBounds(left, top, width, height);
    return doc.frame(doc.addFrame(std::move(frame)));
}

TEST(Frame, StartsEmptyWithSeparatorAndNothingElse)
{
    GifDocument doc;
    GifFrame frame(&doc);
    // 0x2C is the GIF image separator byte.
    EXPECT_EQ(frame.imageDescriptor().separator, 0x2C);
    EXPECT_EQ(frame.imageDescriptor().packedFields, 0);
    EXPECT_EQ(frame.width(), 0);
    EXPECT_TRUE(frame.empty());
    EXPECT_EQ(frame.data(), nullptr);
    EXPECT_TRUE(frame.extensions().empty());
    EXPECT_FALSE(frame.transparent());
    EXPECT_EQ(frame.graphicControlExtension(), nullptr);
    // With no table entries the frame reports 0 bits per pixel.
    EXPECT_EQ(frame.bitsPerPixel(), 0);
}

TEST(FrameBounds, FirstFrameSetsTheScreenSilentlyLaterOnesGrowItWithWarnings)
{
    GifDocument doc;
    test::WarningRecorder warnings(doc);
    // The first frame defines the screen with no warning, and a smaller later frame changes
    // nothing.
    addFrame(doc, 0, 0, 100, 100);
    EXPECT_EQ(doc.width(), 100);
    EXPECT_EQ(doc.height(), 100);
    EXPECT_THAT(warnings.messages, IsEmpty());

    addFrame(doc, 0, 0, 50, 50);
    EXPECT_THAT(warnings.messages, IsEmpty());

    // (10,20) plus 120x90 reaches 130x110, beyond the 100x100 screen, so both sides grow. Three
    // warnings follow: width, height, then one for the frame.
    addFrame(doc, 10, 20, 120, 90);
    EXPECT_EQ(doc.width(), 130);
    EXPECT_EQ(doc.height(), 110);
    EXPECT_THAT(warnings.messages,
                ElementsAre("Image width too small for contained frames", "Image height too small for contained frames",
                            "Image exceeds Logical Screen size"));
}

TEST(FrameBounds, GrowingOneDirectionWarnsForItAlone)
{
    GifDocument doc;
    test::WarningRecorder warnings(doc);
    GifFrame& frame = addFrame(doc, 0, 0, 10, 10);
    // Only the height grows past the screen, so no width warning appears.
    frame.setHeight(12);
    EXPECT_THAT(warnings.messages,
                ElementsAre("Image height too small for contained frames", "Image exceeds Logical Screen size"));
    EXPECT_EQ(doc.height(), 12);
}

TEST(FrameBounds, NewSizeReplacesPixelsByZeros)
{
    GifDocument doc;
    GifFrame& frame = addFrame(doc, 0, 0, 3, 2);
    ASSERT_EQ(frame.dataSize(), 6u);
    frame.setPixel(2, 1, 9);
    // Moving the frame keeps its size, so the pixel data survives.
    frame.setLeft(4); // same size: pixels stay
    EXPECT_EQ(frame.pixel(2, 1), 9);
    // A new width reallocates 5x2 = 10 zeroed bytes, losing the 9.
    frame.setWidth(5);
    ASSERT_EQ(frame.dataSize(), 10u);
    EXPECT_THAT(std::vector<std::uint8_t>(frame.data(), frame.data() + 10), testing::Each(0));
    // A zero width frees the data and leaves the frame empty.
    frame.setWidth(0);
    EXPECT_EQ(frame.data(), nullptr);
    EXPECT_TRUE(frame.empty());
}

TEST(FrameBounds, BoundsRectIsInclusive)
{
    GifDocument doc;
    GifFrame& frame = addFrame(doc, 0, 0, 1, 1);
    // Right and bottom are inclusive: 2..11 is 10 wide and 3..7 is 5 high.
    frame.setBoundsRect(2, 3, 11, 7);
    EXPECT_EQ(frame.left(), 2);
    EXPECT_EQ(frame.top(), 3);
    EXPECT_EQ(frame.width(), 10);
    EXPECT_EQ(frame.height(), 5);
}

TEST(FrameBounds, ValuesBeyondSixteenBitsAreRefusedAndChangeNothing)
{
    GifDocument doc;
    GifFrame& frame = addFrame(doc, 0, 0, 4, 4);
    // 65000 + 1000 overflows at the right edge and 1 + 65535 at the bottom, so position plus size
    // is checked, not each value alone.
    const std::function<void()> attempts[] = {
        [&] { frame.setWidth(65536); },      [&] { frame.setHeight(-1); },
        [&] { frame.setLeft(70000); },       [&] { frame.setBounds(65000, 0, 1000, 1); },
        [&] { frame.setBounds(0, 1, 1, 65535); },
    };
    for (const auto& attempt : attempts)
        expectGifError(attempt, "Range check error");
    // Each refused call leaves the frame and the screen unchanged.
    EXPECT_EQ(frame.width(), 4);
    EXPECT_EQ(frame.left(), 0);
    EXPECT_EQ(doc.width(), 4);
    // 65535 itself is accepted, and the screen grows to match.
    frame.setBounds(0, 0, 65535, 1);
    EXPECT_EQ(doc.width(), 65535);
}

TEST(FramePixels, AccessOutsideTheFrameOrOnAnEmptyFrameFails)
{
    GifDocument doc;
    GifFrame& frame = addFrame(doc, 0, 0, 3, 2);
    // scanLine(y) points at row y, so (2,1) in a 3-wide frame is data()[5].
    frame.scanLine(1)[2] = 7;
    EXPECT_EQ(frame.pixel(2, 1), 7);
    EXPECT_EQ(frame.data()[5], 7);
    const std::pair<int, int> outside[] = {{3, 0}, {0, 2}, {-1, 0}, {0, -1}};
    for (auto [x, y] : outside) {
        expectGifError([&] { frame.pixel(x, y); }, "Invalid pixel coordinates");
        expectGifError([&] { frame.setPixel(x, y, 1); }, "Invalid pixel coordinates");
    }
    // Row 2 is past the two-row frame.
    expectGifError([&] { frame.scanLine(2); }, "Invalid pixel coordinates");

    GifFrame empty(&doc);
    // A frame without pixels fails with its own message.
    expectGifError([&] { empty.scanLine(0); }, "Image is empty");
}

TEST(Frame, ClearDropsEverything)
{
    GifDocument doc;
    GifFrame& frame = addFrame(doc, 1, 1, 3, 2);
    frame.colorMap().add(kLime);
    auto gce = std::make_unique<GraphicControlExtension>(frame);
    gce->setTransparent(true);
    frame.addExtension(std::move(gce));
    // clear drops the local table and the extensions along with pixels and bounds; with the
    // extension gone the frame is no longer transparent.
    frame.clear();
    EXPECT_TRUE(frame.empty());
    EXPECT_EQ(frame.width(), 0);
    EXPECT_EQ(frame.height(), 0);
    EXPECT_TRUE(frame.colorMap().empty());
    EXPECT_TRUE(frame.extensions().empty());
    EXPECT_FALSE(frame.transparent());
    EXPECT_EQ(frame.graphicControlExtension(), nullptr);
}

TEST(Frame, ActiveColorMapPrefersLocalThenGlobal)
{
    GifDocument doc;
    GifFrame& frame = addFrame(doc, 0, 0, 1, 1);
    // With both tables empty the local one is returned. A non-empty global table wins over an
    // empty local one, and a non-empty local table wins over both.
    EXPECT_EQ(&frame.activeColorMap(), &frame.colorMap());
    doc.globalColorMap().add(kLime);
    EXPECT_EQ(&frame.activeColorMap(), &doc.globalColorMap());
    frame.colorMap().add(kLime);
    EXPECT_EQ(&frame.activeColorMap(), &frame.colorMap());
}

TEST(Frame, VersionRisesWithExtensionsOrASortedTable)
{
    GifDocument doc;
    GifFrame& frame = addFrame(doc, 0, 0, 2, 1);
    for (int i = 0; i < 256; ++i)
        frame.colorMap().add(static_cast<ColorValue>(i));
    EXPECT_EQ(frame.version(), GifVersion::gv87a);
    frame.addExtension(std::make_unique<GraphicControlExtension>(frame));
    EXPECT_EQ(frame.version(), GifVersion::gv89a);
    frame.deleteExtension(0);
    EXPECT_EQ(frame.version(), GifVersion::gv87a);
    frame.setPixel(0, 0, 1);
    // After optimize the table is flagged as sorted, which alone lifts the frame to 89a with no
    // extension present.
    frame.colorMap().optimize();
    EXPECT_EQ(frame.version(), GifVersion::gv89a);
}

TEST(Frame, ExtensionsMadeForAnotherFrameAreRefused)
{
    GifDocument doc;
    GifFrame& a = addFrame(doc, 0, 0, 1, 1);
    GifFrame& b = addFrame(doc, 0, 0, 1, 1);
    // A loop extension built for frame b cannot be added to a, and neither can a null pointer; a
    // ends with no extensions.
    expectGifError([&] { a.addExtension(std::make_unique<LoopExtension>(b)); },
                   "Object type not supported for operation");
    expectGifError([&] { a.addExtension(nullptr); }, "Object type not supported for operation");
    EXPECT_TRUE(a.extensions().empty());
}

} // namespace
} // namespace lw
