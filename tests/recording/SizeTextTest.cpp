/*
 * Tests splitting a size text into a width and a height, and recordingRefusal, which turns sizes
 * and a crop into an optional refusal message. Both suites are parameterised, and the PrintTo
 * overloads let gtest show each case by its text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "AvatarGeometry.h"
#include "RecordingCheck.h"
#include "SizeText.h"

namespace lw {
namespace {

struct SizeCase {
    std::string text;
    std::optional<int> width;
    std::optional<int> height;
};

// gtest finds this overload by argument type and uses it to name the case in its output.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class SizeTextTest : public testing::TestWithParam<SizeCase> {};

TEST_P(SizeTextTest, SplitsWidthAndHeight)
{
    const SizeCase& c = GetParam();
    EXPECT_EQ(getWidthFromRes(c.text), c.width) << '"' << c.text << '"';
    EXPECT_EQ(getHeightFromRes(c.text), c.height) << '"' << c.text << '"';
}

const std::optional<int> failed = std::nullopt;

// Width and height are parsed independently, as the expectations show. "abc" gives width 0 but no
// height, "100 *100" gives no width, "128*64*32" takes its height from the last part, lowercase x
// separates but "100X100" does not, and "99999999999" fails.
INSTANTIATE_TEST_SUITE_P(
    Texts, SizeTextTest,
    testing::Values(SizeCase{"100*100", 100, 100}, SizeCase{"320x240", 320, 240},
                    SizeCase{"128*64*32", 128, 32}, SizeCase{" 100*100", 100, 100},
                    SizeCase{"100* 80", 100, 80}, SizeCase{"100 *100", failed, 100},
                    SizeCase{"100*80 ", 100, failed}, SizeCase{"abc", 0, failed},
                    SizeCase{"0*0", 0, 0}, SizeCase{"100*", 100, failed},
                    SizeCase{"*100", failed, 100}, SizeCase{"100X100", 0, failed},
                    SizeCase{"-5*+7", -5, 7}, SizeCase{"+-5*7", failed, 7},
                    SizeCase{"99999999999*1", failed, 1}, SizeCase{"", 0, failed},
                    SizeCase{"64", 0, 64}));

struct RefusalCase {
    std::string sizeText;
    CropRect crop;
    bool refused;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << '"' << c.sizeText << "\" crop " << c.crop.width << 'x' << c.crop.height;
}

class RecordingRefusalTest : public testing::TestWithParam<RefusalCase> {};

// The window goes on with 0 after a failed conversion, so a refusal must
// follow from the values alone.
TEST_P(RecordingRefusalTest, RefusesSizesAndCropsWithoutArea)
{
    const RefusalCase& c = GetParam();
    // value_or(0) reproduces what the window does after a failed parse, so "abc" and "100*" reach
    // recordingRefusal with a zero.
    const int width = getWidthFromRes(c.sizeText).value_or(0);
    const int height = getHeightFromRes(c.sizeText).value_or(0);
    const auto refusal = recordingRefusal(width, height, c.crop);
    EXPECT_EQ(refusal.has_value(), c.refused) << '"' << c.sizeText << '"';
    if (refusal) {
        EXPECT_FALSE(refusal->empty());
    }
}

const CropRect goodCrop{10, 10, 200, 100};

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordingRefusalTest,
    testing::Values(RefusalCase{"100*100", goodCrop, false}, RefusalCase{" 100*100", goodCrop, false},
                    RefusalCase{"abc", goodCrop, true}, RefusalCase{"0*0", goodCrop, true},
                    RefusalCase{"100*", goodCrop, true}, RefusalCase{"-100*100", goodCrop, true},
                    RefusalCase{"65535*1", goodCrop, false}, RefusalCase{"65536*1", goodCrop, true},
                    RefusalCase{"1*65536", goodCrop, true},
                    RefusalCase{"100*100", CropRect{0, 0, 0, 50}, true},
                    RefusalCase{"100*100", CropRect{0, 0, 50, -1}, true},
                    RefusalCase{"100*100", CropRect{0, 0, 1, 1}, false}));

TEST(RecordingRefusalTest, SizeAndCropProblemsHaveDifferentMessages)
{
    // The refusal is a message string. A bad size and a bad crop must give different texts,
    // mentioning "GIF size" and "crop" respectively.
    const auto size = recordingRefusal(0, 0, goodCrop);
    const auto crop = recordingRefusal(100, 100, CropRect{0, 0, 0, 0});
    ASSERT_TRUE(size && crop);
    EXPECT_NE(*size, *crop);
    EXPECT_NE(size->find("GIF size"), std::string::npos);
    EXPECT_NE(crop->find("crop"), std::string::npos);
}

} // namespace
} // namespace lw
