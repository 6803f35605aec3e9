/*
 * Tests LzwEncoder and the two helpers it writes through, SubBlockWriter and CodeHashTable. A
 * compressed image is one byte for the minimum code size, then sub-blocks, each a length byte
 * followed by that many bytes, then a zero byte. Tiny images are checked byte for byte. Large ones
 * are checked by splitting the blocks with test::unblock and reading the codes back with
 * readCodes, which applies a decoder's width rules. The tests also pin the two error messages and
 * how the hash table probes and finds keys.
 */
#include "Bytes.h"
#include "CodeHashTable.h"
#include "GifError.h"
#include "LzwEncoder.h"
#include "SubBlockWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <set>

namespace lw {
namespace {

using test::Bytes;
using test::written;

// Passes height before width, the reverse of this wrapper's own order. A null pixel pointer is
// forwarded as nullptr.
Bytes compress(int bits, int maxColor, const Bytes* pixels, int width, int height, bool interlace = false)
{
    return written([&](std::ostream& out) {
        LzwEncoder().compress(out, bits, maxColor, pixels ? pixels->data() : nullptr, interlace, height, width);
    });
}

struct ExactCase {
    const char* name;
    int bits;
    int maxColor;
    Bytes pixels;
    int width;
    int height;
    Bytes expected;
};

TEST(LzwEncoder, SmallImagesGiveTheseExactBytes)
{
    // Take the first case: 08 is the code size, then a 4-byte block holding three 9-bit codes (27
    // bits), then 00. The empty cases hold only the end code. With 8 bits, 0x01 0x01 is 257 in 9
    // bits. With 0 bits, the size is raised to 2, so 0x05 is end code 5 in 3 bits.
    const ExactCase cases[] = {
        // clear 256, 0, end 257 at 9 bits
        {"1x1 of index 0, 8 bits", 8, 256, {0}, 1, 1, {0x08, 0x04, 0x00, 0x01, 0x04, 0x04, 0x00}},
        // 1 bit is raised to a minimum code size of 2: clear 4, 1, end 5 at 3 bits
        {"1x1 of index 1, 1 bit", 1, 2, {1}, 1, 1, {0x02, 0x02, 0x4C, 0x01, 0x00}},
        // clear 4, 1, 6 (= "1 1"), 1 at 3 bits; code 7 is assigned with the
        // last one, so the end code 5 already takes 4 bits
        {"1x4 of index 1, 2 bits", 2, 4, {1, 1, 1, 1}, 4, 1, {0x02, 0x02, 0x8C, 0x53, 0x00}},
        {"no pixels, 8 bits", 8, 256, {}, 0, 0, {0x08, 0x02, 0x01, 0x01, 0x00}},
        {"no pixels, 0 bits", 0, 1, {}, 0, 0, {0x02, 0x01, 0x05, 0x00}},
    };
    for (const ExactCase& c : cases) {
        // Empty pixel lists are passed as a null pointer, so the null path is tested along with
        // zero sizes.
        const Bytes* pixels = c.pixels.empty() ? nullptr : &c.pixels;
        EXPECT_EQ(compress(c.bits, c.maxColor, pixels, c.width, c.height), c.expected) << c.name;
    }
}

TEST(LzwEncoder, ZeroWidthOrHeightWritesTheEndCodeAlone)
{
    // The 16 pixels of value 3 are never encoded. A zero width or a zero height gives the same
    // bytes as the empty 8-bit case.
    const Bytes pixels(16, 3);
    const Bytes endOnly = {0x08, 0x02, 0x01, 0x01, 0x00};
    EXPECT_EQ(compress(8, 256, &pixels, 0, 4), endOnly);
    EXPECT_EQ(compress(8, 256, &pixels, 4, 0), endOnly);
}

TEST(LzwEncoder, OneColourCompressesIntoOneShortBlock)
{
    const Bytes pixels(100 * 100, 5);
    // 10000 pixels of one value build ever longer strings, so the codes fit in fewer than 255
    // bytes. unblock is told to skip the leading code-size byte.
    const Bytes out = compress(8, 256, &pixels, 100, 100);
    ASSERT_EQ(out[0], 8);
    const test::Unblocked blocks = test::unblock(out, 1);
    ASSERT_EQ(blocks.blockSizes.size(), 1u);
    EXPECT_LT(blocks.blockSizes[0], 255);
    EXPECT_TRUE(blocks.terminated);
    EXPECT_EQ(blocks.end, out.size());
}

// Reads the code stream back with the width rules a decoder uses, to see
// where clear codes fall and that every code has the width the decoder expects.
struct CodeStream {
    std::vector<int> codes;
    std::vector<int> widths;
    bool endedCleanly = false;
};

// next is the code the decoder would assign next. The first code after a clear assigns nothing,
// and nothing more is assigned once next reaches 4096. For 8 bits, next starts at 258 at width 9,
// and the width becomes 10 when next reaches 512. Widths stop growing at 12.
CodeStream readCodes(const Bytes& data, int minCodeSize)
{
    CodeStream result;
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    int width = minCodeSize + 1;
    int next = clear + 2;
    bool afterClear = true;
    std::size_t bit = 0;
    // If the bits run out before an end code, the loop stops and endedCleanly stays false.
    while (bit + static_cast<std::size_t>(width) <= data.size() * 8) {
        int code = 0;
        for (int i = 0; i < width; ++i, ++bit)
            code |= ((data[bit / 8] >> (bit % 8)) & 1) << i;
        result.codes.push_back(code);
        result.widths.push_back(width);
        if (code == end) {
            // The stream ends cleanly only if fewer than 8 bits follow the end code, that is, just
            // the padding of its last byte.
            result.endedCleanly = (data.size() * 8 - bit) < 8;
            break;
        }
        if (code == clear) {
            width = minCodeSize + 1;
            next = clear + 2;
            afterClear = true;
            continue;
        }
        if (!afterClear && next < 4096)
            ++next;
        afterClear = false;
        if (next == (1 << width) && width < 12)
            ++width;
    }
    return result;
}

TEST(LzwEncoder, FullTableStartsOverWithAClearCode)
{
    // Random bytes from a fixed seed give few repeated strings, so the 60000 pixels fill the
    // 4096-code table over and over, and the same way on every run.
    std::mt19937 random(7);
    Bytes pixels(300 * 200);
    for (auto& p : pixels)
        p = static_cast<std::uint8_t>(random() & 0xFF);
    const Bytes out = compress(8, 256, &pixels, 300, 200);
    const test::Unblocked blocks = test::unblock(out, 1);
    ASSERT_TRUE(blocks.terminated);
    const CodeStream codes = readCodes(blocks.data, 8);
    ASSERT_TRUE(codes.endedCleanly);

    int clears = 0;
    // The first code, the opening clear, and the last code, the end code, are skipped. Every other
    // clear must be sent at width 12, with the table full, and must drop the next code back to 9
    // bits.
    for (std::size_t i = 1; i + 1 < codes.codes.size(); ++i) {
        if (codes.codes[i] != 256)
            continue;
        ++clears;
        EXPECT_EQ(codes.widths[i], 12) << "clear code " << i;
        EXPECT_EQ(codes.widths[i + 1], 9) << "code after clear " << i;
        EXPECT_EQ(codes.widths[i - 1], 12);
    }
    EXPECT_GE(clears, 10);
    // Every block but the last is full.
    for (std::size_t i = 0; i + 1 < blocks.blockSizes.size(); ++i)
        ASSERT_EQ(blocks.blockSizes[i], 255);
}

// With 2 bits and 4 colours, indices 0–3 are valid. The 4 at the end makes compress throw partway
// through.
TEST(LzwEncoder, IndexAtOrAboveTheColourCountFails)
{
    const Bytes pixels = {0, 1, 2, 3, 4};
    std::ostringstream out;
    try {
        LzwEncoder().compress(out, 2, 4, pixels.data(), false, 1, 5);
        ADD_FAILURE() << "no failure";
    } catch (const GifError& e) {
        EXPECT_STREQ(e.what(), "Color not in color table");
    }
    // What was encoded before the bad pixel reached the stream.
    EXPECT_GT(out.str().size(), 1u);
    EXPECT_EQ(out.str()[0], 2);

    const Bytes firstBad = {4};
    // A bad first pixel throws as well.
    EXPECT_THROW(compress(2, 4, &firstBad, 1, 1), GifError);
}

TEST(LzwEncoder, DepthsBeyondEightBitsAreRefused)
{
    const Bytes pixels = {0};
    for (int bits : {9, 15, -1}) {
        try {
            compress(bits, 2, &pixels, 1, 1);
            ADD_FAILURE() << bits;
        } catch (const GifError& e) {
            EXPECT_STREQ(e.what(), "Range check error");
        }
    }
}

TEST(SubBlockWriter, CutsIntoBlocksOfAtMost255Bytes)
{
    // Each pair gives a data length and the block sizes expected for it; for example, 600 bytes
    // become blocks of 255, 255 and 90.
    const std::pair<std::size_t, std::vector<int>> cases[] = {
        {0, {}}, {1, {1}}, {254, {254}}, {255, {255}}, {256, {255, 1}}, {510, {255, 255}}, {600, {255, 255, 90}},
    };
    for (const auto& [size, expectedSizes] : cases) {
        Bytes data(size);
        for (std::size_t i = 0; i < size; ++i)
            data[i] = static_cast<std::uint8_t>(i * 7);
        Bytes out = written([&](std::ostream& stream) {
            // Half the data goes in through write and the rest byte by byte, so the block split
            // must carry across calls of both kinds.
            SubBlockWriter writer(stream);
            writer.write(data.data(), data.size() / 2);
            for (std::size_t i = data.size() / 2; i < data.size(); ++i)
                writer.writeByte(data[i]);
        });
        out.push_back(0); // terminator, so unblock can stop
        const test::Unblocked blocks = test::unblock(out, 0);
        EXPECT_EQ(blocks.blockSizes, expectedSizes) << size;
        EXPECT_EQ(blocks.data, data) << size;
        // end must equal the full size. Since the test adds a zero after the writer's output, this
        // shows the writer put nothing after its last block.
        EXPECT_EQ(blocks.end, out.size()) << size;
    }
}

TEST(CodeHashTable, FindsWhatWasInsertedAndNothingElse)
{
    CodeHashTable table;
    std::mt19937 random(3);
    std::set<std::uint32_t> keys;
    while (keys.size() < 4000)
        keys.insert(random() & 0xFFFFF);
    int code = 0;
    for (std::uint32_t key : keys)
        table.insert(key, code++ & 0xFFF);
    code = 0;
    for (std::uint32_t key : keys)
        ASSERT_EQ(table.lookup(key), code++ & 0xFFF);
    for (std::uint32_t key = 0; key < 2000; ++key) {
        if (!keys.count(key)) {
            // A key that was never inserted gives -1.
            ASSERT_EQ(table.lookup(key), -1);
        }
    }
    table.clear();
    // After clear, keys inserted before it are no longer found.
    EXPECT_EQ(table.lookup(*keys.begin()), -1);
}

TEST(CodeHashTable, SplitHashEqualsTheWholeKeyHash)
{
    // The two-argument hash must equal the hash of the packed key for every one of the 4096 × 256
    // pairs.
    for (std::uint32_t prefix = 0; prefix < 4096; ++prefix)
        for (std::uint32_t pixel = 0; pixel < 256; ++pixel)
            ASSERT_EQ(CodeHashTable::hash(prefix, pixel), CodeHashTable::hash(prefix << 8 | pixel))
                << prefix << " " << pixel;
}

// Probing by doubling stays inside one half of the slots; keys that all
// hash into that half must still find room and be found again.
TEST(CodeHashTable, KeysCrowdingOneProbeCycleStillFit)
{
    // Collects the slots reached by calling next repeatedly from 1 until one comes round again.
    // There are fewer than 4096 of them.
    std::set<std::uint32_t> cycle;
    for (std::uint32_t i = 1; cycle.insert(i).second;)
        i = CodeHashTable::next(i, 0);
    ASSERT_LT(cycle.size(), 4096u);

    std::vector<std::uint32_t> keys;
    // Scans upward for keys whose hash falls in that cycle, stopping at 4093 keys or at 2^20.
    for (std::uint32_t key = 0; keys.size() < 4093 && key < (1u << 20); ++key)
        if (cycle.count(CodeHashTable::hash(key)))
            keys.push_back(key);
    ASSERT_EQ(keys.size(), 4093u);

    CodeHashTable table;
    for (std::size_t i = 0; i < keys.size(); ++i)
        table.insert(keys[i], static_cast<int>(i));
    for (std::size_t i = 0; i < keys.size(); ++i)
        ASSERT_EQ(table.lookup(keys[i]), static_cast<int>(i));
    // The first key after the last inserted one that also hashes into the crowded cycle. Even
    // there, lookup must stop and give -1.
    std::uint32_t absent = keys.back() + 1;
    while (!cycle.count(CodeHashTable::hash(absent)))
        ++absent;
    EXPECT_EQ(table.lookup(absent), -1);
}

} // namespace
} // namespace lw
