#pragma once

#include <array>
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
        std::uint32_t free = 0;
        return find(key, free);
    }

    // Lookup that also gives, for an absent key, the empty slot where
    // insert() would put it, so a miss needs only one probe sequence.
    int find(std::uint32_t key, std::uint32_t& freeSlot) const { return find(key, hash(key), freeSlot); }

    // The same, with the key's hash already known.
    int find(std::uint32_t key, std::uint32_t keyHash, std::uint32_t& freeSlot) const
    {
        const std::uint32_t* slots = slots_.data();
        std::uint32_t i = keyHash;
        for (std::uint32_t probes = 0;; ++probes) {
            const std::uint32_t slot = slots[i];
            if (slot >= kEmptyThreshold) {
                freeSlot = i;
                return -1;
            }
            if ((slot >> 12) == key)
                return static_cast<int>(slot & 0xFFF);
            i = next(i, probes);
        }
    }

    // Stores key at a slot that find() reported free for it.
    void insertAt(std::uint32_t freeSlot, std::uint32_t key, int code)
    {
        slots_[freeSlot] = (key << 12) | static_cast<std::uint32_t>(code);
    }

    static std::uint32_t hash(std::uint32_t key) { return ((key >> 4) ^ key) % kSize; }

    // hash(prefix << 8 | pixel) without a division. In the encoder the next
    // key's prefix comes out of the previous lookup, so a division here would
    // sit on the path from one lookup to the next; the prefix-only part of
    // the hash (bits 8 and up) is taken from a table instead.
    static std::uint32_t hash(std::uint32_t prefix, std::uint32_t pixel)
    {
        const std::uint32_t low = ((prefix & 0xF) << 4) ^ (pixel >> 4) ^ pixel;
        const std::uint32_t h = kPrefixPart[prefix] + low;
        return h >= kSize ? h - kSize : h;
    }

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

    // For each 12-bit prefix: the bits 8 to 19 of (key >> 4) ^ key, modulo
    // the table size; the low 8 bits are added by hash(prefix, pixel).
    static constexpr std::array<std::uint16_t, 4096> kPrefixPart = [] {
        std::array<std::uint16_t, 4096> part{};
        for (std::uint32_t prefix = 0; prefix < 4096; ++prefix)
            part[prefix] = static_cast<std::uint16_t>((((prefix << 4) ^ (prefix << 8)) & ~0xFFu) % kSize);
        return part;
    }();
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
