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

// The state of one compression, kept in locals of one object so the hot
// loop works in registers.
class LzwRun {
public:
    LzwRun(std::ostream& stream, int bitsPerPixel, int maxColor)
        : out_(stream), maxColor_(maxColor), initialBits_(bitsPerPixel + 1), bitsPerCode_(initialBits_),
          maxCode_((1 << initialBits_) - 1), clearCode_(1 << bitsPerPixel), eofCode_(clearCode_ + 1),
          freeEntry_(clearCode_ + 2)
    {
    }

    void compressRows(const std::uint8_t* data, int width, const std::vector<int>& rows)
    {
        CodeHashTable table;
        clear(table);
        const std::uint8_t* first = data + static_cast<std::size_t>(rows.front()) * width;
        int prefix = checked(first[0]);
        encodeSpan(table, prefix, first + 1, first + width);
        for (std::size_t r = 1; r < rows.size(); ++r) {
            const std::uint8_t* row = data + static_cast<std::size_t>(rows[r]) * width;
            encodeSpan(table, prefix, row, row + width);
        }
        output(prefix);
    }

    void compressAll(const std::uint8_t* data, std::size_t size)
    {
        CodeHashTable table;
        clear(table);
        int prefix = checked(data[0]);
        encodeSpan(table, prefix, data + 1, data + size);
        output(prefix);
    }

    void finish() { output(eofCode_); }

private:
    int checked(int pixel) const
    {
        if (pixel >= maxColor_)
            throw GifError("Color not in color table");
        return pixel;
    }

    void clear(CodeHashTable& table)
    {
        clearFlag_ = true;
        output(clearCode_);
        table.clear();
        freeEntry_ = clearCode_ + 2;
    }

    void encodeSpan(CodeHashTable& table, int& prefix, const std::uint8_t* p, const std::uint8_t* end)
    {
        for (; p != end; ++p) {
            const int c = checked(*p);
            const std::uint32_t key = (static_cast<std::uint32_t>(prefix) << 8) | static_cast<std::uint32_t>(c);
            const int code = table.lookup(key);
            if (code >= 0) {
                prefix = code;
                continue;
            }
            output(prefix);
            prefix = c;
            if (freeEntry_ >= kTableFull) {
                clear(table);
            } else {
                table.insert(key, freeEntry_);
                ++freeEntry_;
            }
        }
    }

    void output(int code)
    {
        if (outputBits_ > 0)
            bucket_ = (bucket_ & ((1u << outputBits_) - 1)) | (static_cast<std::uint32_t>(code) << outputBits_);
        else
            bucket_ = static_cast<std::uint32_t>(code);
        outputBits_ += bitsPerCode_;
        while (outputBits_ >= 8) {
            out_.writeByte(static_cast<std::uint8_t>(bucket_));
            bucket_ >>= 8;
            outputBits_ -= 8;
        }
        if (code == eofCode_) {
            while (outputBits_ > 0) {
                out_.writeByte(static_cast<std::uint8_t>(bucket_));
                bucket_ >>= 8;
                outputBits_ -= 8;
            }
        }
        // The width grows once the code just assigned no longer fits, so the
        // first code of the new width is the one after it.
        if (freeEntry_ > maxCode_ || clearFlag_) {
            if (clearFlag_) {
                bitsPerCode_ = initialBits_;
                maxCode_ = (1 << initialBits_) - 1;
                clearFlag_ = false;
            } else {
                ++bitsPerCode_;
                maxCode_ = bitsPerCode_ == kMaxBits ? kMaxMaxCode : (1 << bitsPerCode_) - 1;
            }
        }
    }

    SubBlockWriter out_;
    const int maxColor_;
    const int initialBits_;
    int bitsPerCode_;
    int maxCode_;
    const int clearCode_;
    const int eofCode_;
    int freeEntry_;
    std::uint32_t bucket_ = 0;
    int outputBits_ = 0;
    bool clearFlag_ = false;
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
