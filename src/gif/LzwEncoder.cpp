#include "LzwEncoder.h"

#include "CodeHashTable.h"
#include "GifError.h"
#include "GifMessages.h"
#include "SubBlockWriter.h"

#include <ostream>
#include <vector>

namespace lw {

namespace {

constexpr int kMaxBits = 12;
constexpr int kMaxMaxCode = 1 << kMaxBits;
// Codes are assigned up to 4094; reaching this starts a new table.
constexpr int kTableFull = kMaxMaxCode - 1;

// Rows in the order of the four interlace passes.
std::vector<int> interlacedRowOrder(int height)
{
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(height));
    // A pass whose first row lies below the image is skipped, not the end:
    // short images still have rows in the later passes.
    constexpr int kStart[] = {0, 4, 2, 1};
    constexpr int kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = kStart[pass]; y < height; y += kStep[pass])
            rows.push_back(y);
    return rows;
}

// Packs codes least significant bit first and follows the code width.
struct CodePacker {
    int initialBits;
    int bitsPerCode;
    int maxCode;
    std::uint32_t bucket = 0;
    int outputBits = 0;
    bool clearFlag = false;

    // freeEntry is the next code to be assigned: once it no longer fits the
    // width, the width grows, so the code output while 2^n is being assigned
    // still has n bits and the next one n + 1.
    void output(int code, int freeEntry, SubBlockWriter& out)
    {
        if (outputBits > 0)
            bucket = (bucket & ((1u << outputBits) - 1)) | (static_cast<std::uint32_t>(code) << outputBits);
        else
            bucket = static_cast<std::uint32_t>(code);
        outputBits += bitsPerCode;
        while (outputBits >= 8) {
            out.writeByte(static_cast<std::uint8_t>(bucket));
            bucket >>= 8;
            outputBits -= 8;
        }
        if (freeEntry > maxCode || clearFlag) {
            if (clearFlag) {
                bitsPerCode = initialBits;
                maxCode = (1 << initialBits) - 1;
                clearFlag = false;
            } else {
                ++bitsPerCode;
                maxCode = bitsPerCode == kMaxBits ? kMaxMaxCode : (1 << bitsPerCode) - 1;
            }
        }
    }
};

// One compression: the string table, the code packer and the sub-blocks.
class LzwRun {
public:
    LzwRun(std::ostream& stream, int bitsPerPixel, int maxColor)
        : out_(stream), maxColor_(maxColor), clearCode_(1 << bitsPerPixel),
          packer_{bitsPerPixel + 1, bitsPerPixel + 1, (1 << (bitsPerPixel + 1)) - 1},
          freeEntry_(clearCode_ + 2)
    {
    }

    void compressRows(const std::uint8_t* data, int width, const std::vector<int>& rows)
    {
        CodeHashTable table;
        clear(table, packer_, freeEntry_);
        const std::uint8_t* first = data + static_cast<std::size_t>(rows.front()) * width;
        int prefix = checked(first[0]);
        encodeSpan(table, prefix, first + 1, first + width);
        for (std::size_t r = 1; r < rows.size(); ++r) {
            const std::uint8_t* row = data + static_cast<std::size_t>(rows[r]) * width;
            encodeSpan(table, prefix, row, row + width);
        }
        packer_.output(prefix, freeEntry_, out_);
    }

    void compressAll(const std::uint8_t* data, std::size_t size)
    {
        CodeHashTable table;
        clear(table, packer_, freeEntry_);
        int prefix = checked(data[0]);
        encodeSpan(table, prefix, data + 1, data + size);
        packer_.output(prefix, freeEntry_, out_);
    }

    // The end code, then its last bits padded with zeros to a whole byte.
    void finish()
    {
        packer_.output(clearCode_ + 1, freeEntry_, out_);
        while (packer_.outputBits > 0) {
            out_.writeByte(static_cast<std::uint8_t>(packer_.bucket));
            packer_.bucket >>= 8;
            packer_.outputBits -= 8;
        }
    }

private:
    int checked(int pixel) const
    {
        if (pixel >= maxColor_)
            throw GifError("Color not in color table");
        return pixel;
    }

    void clear(CodeHashTable& table, CodePacker& packer, int& freeEntry)
    {
        packer.clearFlag = true;
        packer.output(clearCode_, freeEntry, out_);
        table.clear();
        freeEntry = clearCode_ + 2;
    }

    // Works on local copies of the packer and the next code: the byte stores
    // of the output could alias members and force a reload after each one.
    void encodeSpan(CodeHashTable& table, int& prefixInOut, const std::uint8_t* p, const std::uint8_t* end)
    {
        CodePacker packer = packer_;
        int freeEntry = freeEntry_;
        int prefix = prefixInOut;
        const int maxColor = maxColor_;
        for (; p != end; ++p) {
            const int c = *p;
            if (c >= maxColor) {
                packer_ = packer; // keep what was encoded: it is flushed while the failure unwinds
                checked(c);
            }
            const std::uint32_t key = (static_cast<std::uint32_t>(prefix) << 8) | static_cast<std::uint32_t>(c);
            std::uint32_t freeSlot = 0;
            const int code = table.find(key, CodeHashTable::hash(static_cast<std::uint32_t>(prefix),
                                                                 static_cast<std::uint32_t>(c)), freeSlot);
            if (code >= 0) {
                prefix = code;
                continue;
            }
            packer.output(prefix, freeEntry, out_);
            prefix = c;
            if (freeEntry >= kTableFull) {
                clear(table, packer, freeEntry);
            } else {
                table.insertAt(freeSlot, key, freeEntry);
                ++freeEntry;
            }
        }
        packer_ = packer;
        freeEntry_ = freeEntry;
        prefixInOut = prefix;
    }

    SubBlockWriter out_;
    const int maxColor_;
    const int clearCode_;
    CodePacker packer_;
    int freeEntry_;
};

} // namespace

void LzwEncoder::compress(std::ostream& stream, int bitsPerPixel, int maxColor, const std::uint8_t* data,
                          bool interlace, int height, int width)
{
    // Indices are bytes, and decoders accept no larger minimum code size.
    if (bitsPerPixel < 0 || bitsPerPixel > 8)
        throw GifError(msg::kRangeError);
    if (bitsPerPixel < 2)
        bitsPerPixel = 2;
    stream.put(static_cast<char>(bitsPerPixel));
    {
        LzwRun run(stream, bitsPerPixel, maxColor);
        if (data != nullptr && width > 0 && height > 0) {
            if (interlace)
                run.compressRows(data, width, interlacedRowOrder(height));
            else
                run.compressAll(data, static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        }
        run.finish();
    }
    stream.put(0x00);
}

} // namespace lw
