#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ClipPlan.h"
#include "ClipTime.h"

namespace lw {
namespace {

struct TimeCase {
    std::string text;
    std::optional<int> ms;
};

class ClipTimeTest : public testing::TestWithParam<TimeCase> {};

TEST_P(ClipTimeTest, ReadsMilliseconds)
{
    EXPECT_EQ(parseClipTime(GetParam().text), GetParam().ms) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ClipTimeTest,
    testing::Values(TimeCase{"00:00:01", 1000}, TimeCase{"01:02:03", 3723000},
                    TimeCase{"100:00:00", 360000000}, TimeCase{"00:01:02.5", 62500},
                    TimeCase{"00:00:02.345", 2345}, TimeCase{"00:00:02.05", 2050}, TimeCase{"90", 90000},
                    TimeCase{"1.5", 1500}, TimeCase{"0", 0}, TimeCase{"6.0", 6000},
                    TimeCase{"", std::nullopt}, TimeCase{"1:2", std::nullopt},
                    TimeCase{"00:60:00", std::nullopt}, TimeCase{"00:00:60", std::nullopt},
                    TimeCase{"00:00:01.2345", std::nullopt}, TimeCase{"1.", std::nullopt},
                    TimeCase{".5", std::nullopt}, TimeCase{"-1", std::nullopt},
                    TimeCase{" 1", std::nullopt}, TimeCase{"1s", std::nullopt},
                    TimeCase{"00:00:01:00", std::nullopt}, TimeCase{"9999999999", std::nullopt}));

TEST(ClipTimeText, ShowsHoursToMilliseconds)
{
    EXPECT_EQ(clipTimeText(3723045), "01:02:03.045");
    EXPECT_EQ(clipTimeText(0), "00:00:00.000");
}

TEST(SampleTimes, StepByTheIntervalUpToButNotIncludingTheEnd)
{
    EXPECT_EQ(sampleTimes(1000, 1300, 100), (std::vector<int>{1000, 1100, 1200}));
    EXPECT_EQ(sampleTimes(1000, 1301, 100), (std::vector<int>{1000, 1100, 1200, 1300}));
    EXPECT_EQ(sampleTimes(0, 200, 62), (std::vector<int>{0, 62, 124, 186}));
    EXPECT_TRUE(sampleTimes(500, 500, 100).empty());
}

} // namespace
} // namespace lw
