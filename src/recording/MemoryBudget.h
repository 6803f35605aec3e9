#pragma once

// Whether an avatar fits in memory, asked before a recording starts: a
// capture that runs out of memory half-way would lose the whole recording.

#include <cstdint>
#include <optional>
#include <string>

namespace lw {

struct AvatarMemory {
    std::int64_t frames = 0;
    std::uint64_t bytes = 0;
};

// What a recording keeps until its GIF is written: each captured picture
// (at most the avatar's size, 24 bits) and each GIF frame (one index byte a
// pixel, twice as many frames when the animation goes back), plus the
// picture being composed.
AvatarMemory avatarMemoryNeed(std::int64_t clipMs, int framesPerSecond, int avatarWidth, int avatarHeight,
                              bool alternate);

// What the command line keeps: every GIF frame (one index byte a pixel),
// the scaled regions (24 bits) until their frame is made (all of them when
// the animation goes back), and a region and a composed picture per worker.
AvatarMemory conversionMemoryNeed(std::int64_t samples, int avatarWidth, int avatarHeight, bool alternate,
                                  int workers);

// Free memory the program may still take: the system's available memory,
// capped by this process's address-space limit; nullopt when unknown.
std::optional<std::uint64_t> availableMemoryBytes();

// The message that refuses a recording needing more than `available`, or nullopt.
std::optional<std::string> memoryRefusal(const AvatarMemory& need, int avatarWidth, int avatarHeight,
                                         std::uint64_t available);

// memoryRefusal against the memory free now; nullopt when that is unknown.
std::optional<std::string> memoryShortage(const AvatarMemory& need, int avatarWidth, int avatarHeight);

} // namespace lw
