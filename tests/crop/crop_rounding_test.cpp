/*
 * Checks that roundToAreaCoordinate rounds a double to the nearest int, sending exact halves to
 * the even neighbour. It gives the same result whatever floating-point rounding mode the caller
 * has set, and it leaves that mode as it found it. NaN, infinity and values beyond the int range
 * throw CropError.
 */
#include "CropError.h"
#include "CropRounding.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <limits>

namespace lw {
namespace {

struct RoundCase {
    double value;
    int expected;
};

class RoundHalfEven : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEven, GoesToNearestWithHalvesToEven)
{
    EXPECT_EQ(roundToAreaCoordinate(GetParam().value), GetParam().expected);
}

// A tie goes to the even integer, so 36.5 gives 36 and 37.5 gives 38; below zero, -0.5 gives 0 and
// -2.5 gives -2. 426.67 and 638.4999 are not ties, so they round to 427 and 638.
INSTANTIATE_TEST_SUITE_P(Cases, RoundHalfEven,
                         ::testing::Values(RoundCase{36.5, 36}, RoundCase{37.5, 38}, RoundCase{26.5, 26},
                                           RoundCase{0.5, 0}, RoundCase{-0.5, 0}, RoundCase{-1.5, -2},
                                           RoundCase{-2.5, -2}, RoundCase{426.67, 427}, RoundCase{200.156, 200},
                                           RoundCase{638.4999, 638}));

TEST(RoundHalfEvenMode, IgnoresARoundingModeLeftBehind)
{
    // Under FE_UPWARD, a rounding that followed the current mode would turn 36.4 into 37; the
    // expected 36 shows the function does not use that mode.
    std::fesetround(FE_UPWARD);
    const int rounded = roundToAreaCoordinate(36.4);
    const int roundedHalf = roundToAreaCoordinate(36.5);
    // The mode is read before the reset below, so the check sees what the function left behind;
    // the reset keeps later tests on the default mode.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    EXPECT_EQ(rounded, 36);
    EXPECT_EQ(roundedHalf, 36);
    EXPECT_EQ(mode, FE_UPWARD) << "the caller's rounding mode must be restored";
}

TEST(RoundHalfEvenFailure, RefusesWhatCannotBeAPosition)
{
    EXPECT_THROW(roundToAreaCoordinate(std::numeric_limits<double>::quiet_NaN()), CropError);
    EXPECT_THROW(roundToAreaCoordinate(std::numeric_limits<double>::infinity()), CropError);
    // 3.0e9 is above the int maximum of about 2.147e9 and must throw, while -1.0e9 fits and comes
    // back exact.
    EXPECT_THROW(roundToAreaCoordinate(3.0e9), CropError);
    EXPECT_EQ(roundToAreaCoordinate(-1.0e9), -1'000'000'000);
}

} // namespace
} // namespace lw
