#pragma once

#include <cstdint>
#include <vector>

namespace lw {

// The LZW string table: maps (prefix code << 8 | pixel) to the code of that
// string. Open addressing over a prime number of slots; each slot packs the
// 20-bit key above the 12-bit code.
class CodeHashTable {
public:
    static constexpr std::uint32_t kSize = 8009;

    CodeHashTable() : slots_(kSize, kEmpty) {}

    void clear() { slots_.assign(kSize, kEmpty); }

    void insert(std::uint32_t key, int code)
    {
        slots_[emptySlotFor(key)] = (key << 12) | static_cast<std::uint32_t>(code);
    }

    // The code stored for key, or -1.
    int lookup(std::uint32_t key) const
    {
        std::uint32_t i = hash(key);
        for (std::uint32_t probes = 0;; ++probes) {
            const std::uint32_t slot = slots_[i];
            if (slot >= kEmptyThreshold)
                return -1;
            if ((slot >> 12) == key)
                return static_cast<int>(slot & 0xFFF);
            i = next(i, probes);
        }
    }

    static std::uint32_t hash(std::uint32_t key) { return ((key >> 4) ^ key) % kSize; }

    // Doubling modulo the prime only visits one of its two cosets, which an
    // unlucky run of keys could fill; after a full round the probe walks the
    // table linearly, so every probe ends at an empty slot or a match.
    static std::uint32_t next(std::uint32_t i, std::uint32_t probes)
    {
        if (probes >= kSize)
            return i + 1 == kSize ? 0 : i + 1;
        if (i == 0)
            return kSize - 1;
        const std::uint32_t twice = 2 * i;
        return twice >= kSize ? twice - kSize : twice;
    }

private:
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
    static constexpr std::uint32_t kEmptyThreshold = 0xFFFFF000u;

    std::uint32_t emptySlotFor(std::uint32_t key) const
    {
        std::uint32_t i = hash(key);
        for (std::uint32_t probes = 0; slots_[i] < kEmptyThreshold; ++probes)
            i = next(i, probes);
        return i;
    }

    std::vector<std::uint32_t> slots_;
};

} // namespace lw
