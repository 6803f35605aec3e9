// Random pictures and output options through the window's frame adding and
// the writer; giflib must read back exactly the indices and colour maps the
// document holds. Refusals the encoder reports as GifError are fine.

#include "Bitmap.h"
#include "FuzzBytes.h"
#include "GifAnimateAddImage.h"
#include "GifDocument.h"
#include "GifError.h"
#include "GifFrame.h"
#include "GifRead.h"

#include <cstdlib>
#include <cstdio>
#include <sstream>

namespace {

using lw::fuzz::FuzzBytes;

// Aborting makes the fuzzer record the current input as a crash.
void expect(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "round trip mismatch: %s\n", what);
        std::abort();
    }
}

lw::Bitmap randomPicture(FuzzBytes& in)
{
    // Sides of 1 to 48 pixels keep each case fast.
    const int width = in.inRange(1, 48);
    const int height = in.inRange(1, 48);
    const bool indexed = in.byte() & 1;
    lw::Bitmap picture(width, height, indexed ? lw::PixelFormat::pf8bit : lw::PixelFormat::pf24bit);
    if (indexed) {
        // 1 to 256 entries; each pixel byte is taken modulo the table size so every index is
        // valid, and a one-entry table makes every index 0.
        lw::Palette table(static_cast<std::size_t>(in.inRange(1, 256)));
        for (auto& entry : table)
            entry = {in.byte(), in.byte(), in.byte()};
        picture.setColorTable(table);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture.scanLine(y)[x] = static_cast<std::uint8_t>(in.byte() % table.size());
        return picture;
    }
    // A few colours repeated in runs: flat areas and gradients both come up.
    const int colours = in.inRange(1, 300);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint8_t step = in.byte();
            // For example, with width 10 and 4 colours, pixel (3,1) gives n = 13 % 4 = 1 and
            // colour (37+step, 11, 254), with red wrapping modulo 256.
            const int n = (x + y * width) % colours;
            picture.setPixelColor(x, y, {static_cast<std::uint8_t>(n * 37 + step),
                                         static_cast<std::uint8_t>(n * 11), static_cast<std::uint8_t>(255 - n)});
        }
    return picture;
}

void compareWithGiflib(const lw::GifDocument& document, const std::string& bytes)
{
    const lw::test::DecodedGif gif = lw::test::decodeGif(bytes);
    expect(gif.frames.size() == static_cast<std::size_t>(document.frameCount()), "frame count");
    for (int i = 0; i < document.frameCount(); ++i) {
        const lw::GifFrame& frame = document.frame(i);
        const lw::test::DecodedFrame& decoded = gif.frames[static_cast<std::size_t>(i)];
        expect(decoded.width == frame.width() && decoded.height == frame.height(), "frame size");
        expect(std::equal(decoded.indices.begin(), decoded.indices.end(), frame.data(),
                          frame.data() + frame.dataSize()) &&
                   decoded.indices.size() == frame.dataSize(),
               "indices");
        // A frame without its own map is checked against the document's global map.
        const auto& mine = frame.colorMap().empty() ? document.globalColorMap().colors()
                                                    : frame.colorMap().colors();
        // GIF colour tables hold a power of two entries, so the read-back table may be longer;
        // only the document's entries are compared.
        expect(decoded.colorMap.size() >= mine.size(), "colour map size");
        for (std::size_t c = 0; c < mine.size(); ++c)
            expect(decoded.colorMap[c] == lw::test::Rgb{mine[c].red, mine[c].green, mine[c].blue},
                   "colour map entry");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzBytes in(data, size);
    lw::GifDocument document;
    // Reduction and dither modes are cast straight from the input, from 0-9 and 0-6.
    document.setColorReduction(static_cast<lw::ColorReduction>(in.inRange(0, 9)));
    document.setDitherMode(static_cast<lw::DitherMode>(in.inRange(0, 6)));
    const int bits = in.inRange(3, 8);
    const bool transparent = in.byte() & 1;
    // The transparent colour is either kLime or any 24-bit value from the input.
    const lw::ColorValue colour = in.byte() & 1 ? lw::kLime : in.word() & 0xFFFFFF;
    const auto delay = static_cast<std::uint16_t>(in.word());
    const bool loop = in.byte() & 1;
    const int frames = in.inRange(1, 3);
    try {
        // Inside the try because a refused bit count is reported as a GifError like any other
        // refusal.
        document.setReductionBits(bits);
        for (int i = 0; i < frames; ++i)
            lw::gifAnimateAddImage(document, randomPicture(in),
                                   transparent ? std::optional(colour) : std::nullopt, delay, loop);
        std::ostringstream out;
        document.saveToStream(out);
        compareWithGiflib(document, out.str());
    } catch (const lw::GifError&) {
        // A combination the encoder refuses with its own message.
    }
    // Always 0: mismatches abort instead of returning.
    return 0;
}
