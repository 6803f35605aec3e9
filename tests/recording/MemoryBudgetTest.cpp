#include "MemoryBudget.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

struct NeedCase {
    std::int64_t clipMs;
    int fps, width, height;
    bool alternate;
    std::int64_t frames;
    std::uint64_t bytes;
};

TEST(MemoryBudget, NeedCountsCapturesGifFramesAndTheWorkingPicture)
{
    const NeedCase cases[] = {
        // 11 captures of 100*100: 11 * 30000 + 11 * 10000 + 60000.
        {1000, 10, 100, 100, false, 11, 500000},
        // Going back doubles the GIF frames only: + 11 * 10000.
        {1000, 10, 100, 100, true, 11, 610000},
        // The largest GIF side for a minute at 30 frames: beyond any machine.
        {60000, 30, 65535, 65535, false, 1801, 1801ull * 65535 * 65535 * 4 + 65535ull * 65535 * 6},
    };
    for (const NeedCase& c : cases) {
        const AvatarMemory need = avatarMemoryNeed(c.clipMs, c.fps, c.width, c.height, c.alternate);
        EXPECT_EQ(need.frames, c.frames);
        EXPECT_EQ(need.bytes, c.bytes);
    }
}

TEST(MemoryBudget, TheCommandLineKeepsRegionsOnlyForTheWayBack)
{
    // 10 GIF frames of 100*100, and two 24-bit pictures for each of 2 workers.
    EXPECT_EQ(conversionMemoryNeed(10, 100, 100, false, 2).bytes, 10u * 10000 + 4u * 30000);
    // Going back: twice the GIF frames, and every region is held.
    EXPECT_EQ(conversionMemoryNeed(10, 100, 100, true, 2).bytes, 20u * 10000 + 14u * 30000);
    EXPECT_EQ(conversionMemoryNeed(10, 100, 100, false, 0).bytes, 10u * 10000 + 2u * 30000) << "at least one worker";
}

TEST(MemoryBudget, RefusesOnlyWhatDoesNotFitAndSaysWhy)
{
    const AvatarMemory need{1801, 3000ull * 1024 * 1024};
    EXPECT_EQ(memoryRefusal(need, 2000, 2000, 3000ull * 1024 * 1024), std::nullopt);
    const auto refusal = memoryRefusal(need, 2000, 2000, 1024ull * 1024 * 1024);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(*refusal, "This avatar would need about 3000 MB of memory for 1801 frames of 2000*2000 pixels, "
                        "but only 1024 MB are free. Please choose a shorter clip, a lower frame rate or a "
                        "smaller GIF size.");
}

TEST(MemoryBudget, ThisMachineReportsFreeMemory)
{
    const auto available = availableMemoryBytes();
    ASSERT_TRUE(available);
    EXPECT_GT(*available, 0u);
}

} // namespace
} // namespace lw
