/*
 * Estimates the memory that a recording or a command-line conversion will hold, and compares it
 * with what the system reports as free. When the work does not fit, it produces the message that
 * refuses it. The estimates count pixel bytes only. The free amount is read from /proc/meminfo and
 * the process's address-space limit.
 */
#include "MemoryBudget.h"

#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace lw {

AvatarMemory avatarMemoryNeed(std::int64_t clipMs, int framesPerSecond, int avatarWidth, int avatarHeight,
                              bool alternate)
{
    AvatarMemory need;
    // A negative clip counts as zero and the frame rate as at least 1. The extra 1 covers the
    // first tick: a 2500 ms clip at 10 fps gives 25 + 1 = 26 frames.
    need.frames = std::max<std::int64_t>(clipMs, 0) * std::max(framesPerSecond, 1) / 1000 + 1;
    const std::uint64_t pixels = std::uint64_t(std::max(avatarWidth, 0)) * std::uint64_t(std::max(avatarHeight, 0));
    const std::uint64_t gifFrames = std::uint64_t(need.frames) * (alternate ? 2 : 1);
    // Example: 26 frames of 100*100 without alternation need 26 * 30000 + 26 * 10000 + 60000 =
    // 1,100,000 bytes.
    need.bytes = std::uint64_t(need.frames) * pixels * 3 + gifFrames * pixels + pixels * 3 * 2;
    return need;
}

AvatarMemory conversionMemoryNeed(std::int64_t samples, int avatarWidth, int avatarHeight, bool alternate,
                                  int workers)
{
    AvatarMemory need;
    need.frames = std::max<std::int64_t>(samples, 0);
    const std::uint64_t pixels = std::uint64_t(std::max(avatarWidth, 0)) * std::uint64_t(std::max(avatarHeight, 0));
    const std::uint64_t gifFrames = std::uint64_t(need.frames) * (alternate ? 2 : 1);
    // Backward frames need each region again, so with alternation every region is counted as held
    // until the end.
    const std::uint64_t heldRegions = alternate ? std::uint64_t(need.frames) : 0;
    // A worker count below 1 is counted as one worker.
    const std::uint64_t inFlight = std::uint64_t(std::max(workers, 1)) * 2;
    need.bytes = gifFrames * pixels + (heldRegions + inFlight) * pixels * 3;
    return need;
}

std::optional<std::uint64_t> availableMemoryBytes()
{
    std::optional<std::uint64_t> available;
    std::ifstream meminfo("/proc/meminfo");
    for (std::string line; std::getline(meminfo, line);) {
        std::istringstream fields(line);
        std::string key;
        std::uint64_t kib = 0;
        // Each line holds a key and a number in KiB. A missing file or key leaves the value
        // unknown.
        if (fields >> key >> kib && key == "MemAvailable:") {
            available = kib * 1024;
            break;
        }
    }
    rlimit limit{};
    // A finite address-space limit caps the value, and it stands alone when MemAvailable was not
    // found.
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        available = std::min<std::uint64_t>(available.value_or(limit.rlim_cur), limit.rlim_cur);
    return available;
}

std::optional<std::string> memoryRefusal(const AvatarMemory& need, int avatarWidth, int avatarHeight,
                                         std::uint64_t available)
{
    // A need exactly equal to what is free still fits.
    if (need.bytes <= available)
        return std::nullopt;
    constexpr std::uint64_t kMiB = 1024 * 1024;
    std::ostringstream text;
    // The need is rounded up to whole MiB and the free amount down, so the figures do not make the
    // gap look smaller than it is.
    text << "This avatar would need about " << (need.bytes + kMiB - 1) / kMiB << " MB of memory for "
         << need.frames << " frames of " << avatarWidth << "*" << avatarHeight << " pixels, but only "
         << available / kMiB
         << " MB are free. Please choose a shorter clip, a lower frame rate or a smaller GIF size.";
    return text.str();
}

std::optional<std::string> memoryShortage(const AvatarMemory& need, int avatarWidth, int avatarHeight)
{
    const std::optional<std::uint64_t> available = availableMemoryBytes();
    // When free memory is unknown, the recording is not blocked.
    if (!available)
        return std::nullopt;
    return memoryRefusal(need, avatarWidth, avatarHeight, *available);
}

} // namespace lw
