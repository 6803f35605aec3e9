/*
 * Copies a bitmap into a GIF frame. importBitmap sizes the frame and reduces a non-indexed bitmap
 * to a palette first, then hands the rows to one reader per pixel format; each reader fills the
 * frame's colour map and writes one index byte per pixel. Afterwards a transparent bitmap's mask
 * becomes an extra colour entry, named by a graphic control extension. Progress goes to an
 * optional callback: a start report, a running report every 32 rows, and an end report, which also
 * comes at 0 percent when the import throws.
 */
#include "BitmapImport.h"

#include "GifDocument.h"
#include "GifError.h"
#include "GifFrame.h"
#include "GraphicControlExtension.h"
#include "RasterAccess.h"
#include "ReduceBitmapColors.h"

#include <array>
#include <cmath>

namespace lw {

namespace {

// Stage numbers passed to the progress callback; GifDocument::add casts them to ProgressStage.
constexpr int kStarting = 0;
constexpr int kRunning = 1;
constexpr int kEnding = 2;

void report(const ImportSettings& settings, int stage, int percent)
{
    if (settings.progress)
        settings.progress(stage, percent);
}

void reportRow(const ImportSettings& settings, int row, int height)
{
    // Only every 32nd row reports, with the percentage rounded: for a height of 100, row 32
    // reports 32 and row 64 reports 64.
    if (row % 32 == 0)
        report(settings, kRunning, static_cast<int>(std::nearbyint(row * 100.0 / height)));
}

void takeColorTable(GifFrame& frame, const Bitmap& bitmap)
{
    // The bitmap's indices are copied below unchanged, so they are meant to name these entries in
    // table order.
    for (const PaletteEntry& e : bitmap.colorTable())
        frame.colorMap().add(GifColor{e.red, e.green, e.blue});
}

// Indices of packed pixels, most significant bits first.
template <int Bits>
void importPackedRows(GifFrame& frame, const Bitmap& bitmap, const ImportSettings& settings)
{
    takeColorTable(frame, bitmap);
    constexpr int perByte = 8 / Bits;
    constexpr unsigned mask = (1u << Bits) - 1;
    for (int y = 0; y < frame.height(); ++y) {
        reportRow(settings, y, frame.height());
        const std::uint8_t* source = bitmap.scanLine(y);
        std::uint8_t* target = frame.scanLine(y);
        for (int x = 0; x < frame.width(); ++x) {
            // The leftmost pixel sits in the high bits. With 4 bits, pixel 2 is the high nibble of
            // byte 1 (shift 4) and pixel 3 its low nibble (shift 0); with 1 bit, pixel 0 shifts by
            // 7.
            const int shift = Bits * (perByte - 1 - x % perByte);
            target[x] = static_cast<std::uint8_t>((source[x / perByte] >> shift) & mask);
        }
    }
}

// The few most recently used colours: true-colour pictures repeat colours
// locally, so most pixels are answered before the colour map is searched.
class RecentColors {
public:
    // A linear scan of the eight slots; slots never filled keep index -1 and are skipped.
    int find(GifColor color) const
    {
        for (const Slot& s : slots_)
            if (s.index >= 0 && s.color == color)
                return s.index;
        return -1;
    }
    void remember(GifColor color, int index)
    {
        // Slots are overwritten in rotation, oldest first, whether or not they were recently hit.
        slots_[next_] = {color, index};
        next_ = (next_ + 1) % slots_.size();
    }

private:
    struct Slot {
        GifColor color;
        int index = -1;
    };
    std::array<Slot, 8> slots_{};
    std::size_t next_ = 0;
};

} // namespace

void importIndexed8Rows(GifFrame& frame, const Bitmap& bitmap, const ImportSettings& settings)
{
    importPackedRows<8>(frame, bitmap, settings);
}

void importIndexed4Rows(GifFrame& frame, const Bitmap& bitmap, const ImportSettings& settings)
{
    importPackedRows<4>(frame, bitmap, settings);
}

void importIndexed1Rows(GifFrame& frame, const Bitmap& bitmap, const ImportSettings& settings)
{
    importPackedRows<1>(frame, bitmap, settings);
}

void importTrueColorRows(GifFrame& frame, const Bitmap& bitmap, const ImportSettings& settings)
{
    // The reader is asked for 24-bit rows, stored blue, green, red per pixel.
    const RasterReader reader(bitmap, PixelFormat::pf24bit);
    RecentColors recent;
    for (int y = 0; y < frame.height(); ++y) {
        reportRow(settings, y, frame.height());
        const std::uint8_t* source = reader.scanLine(y);
        std::uint8_t* target = frame.scanLine(y);
        for (int x = 0; x < frame.width(); ++x) {
            const std::uint8_t* p = source + 3 * static_cast<std::size_t>(x);
            // Pixels lie blue, green, red in memory, hence the reversed order.
            const GifColor color{p[2], p[1], p[0]};
            int index = recent.find(color);
            if (index < 0) {
                // On a miss among the recent colours the map is searched, and an unseen colour is
                // appended; either way the answer is cached for the next pixels.
                index = frame.colorMap().indexOf(rgb2Color(color));
                if (index < 0)
                    index = frame.colorMap().add(color);
                recent.remember(color, index);
            }
            target[x] = static_cast<std::uint8_t>(index);
        }
    }
}

void importTransparencyMask(GifFrame& frame, const Bitmap& maskSource)
{
    LocalColorMap& map = frame.colorMap();
    // The map is optimized before counting. With 256 entries there is no room for the transparent
    // entry, and with none there is nothing to make transparent.
    map.optimize();
    if (map.count() == 0 || map.count() == 256)
        return;
    // The transparent entry is black; mask bits, read at the frame's coordinates, overwrite those
    // pixels' indices.
    const int n = map.add(GifColor{0, 0, 0});
    bool marked = false;
    for (int y = 0; y < frame.height(); ++y) {
        std::uint8_t* row = frame.scanLine(y);
        for (int x = 0; x < frame.width(); ++x)
            if (maskSource.maskBit(x, y)) {
                row[x] = static_cast<std::uint8_t>(n);
                marked = true;
            }
    }
    // With no mask bit set, the spare entry is taken out again and no extension is added.
    if (!marked) {
        map.remove(n);
        return;
    }
    // The graphic control extension records n as the frame's transparent colour index.
    auto gce = std::make_unique<GraphicControlExtension>(frame);
    gce->setTransparent(true);
    gce->setTransparentColorIndex(n);
    frame.addExtension(std::move(gce));
}

void importBitmap(GifFrame& frame, const Bitmap& bitmap, const ImportSettings& settings)
{
    // The frame is emptied first, so an empty bitmap leaves an empty frame and reports no
    // progress.
    frame.clear();
    if (bitmap.empty())
        return;
    frame.setWidth(bitmap.width());
    frame.setHeight(bitmap.height());
    const PixelFormat format = bitmap.pixelFormat();
    const bool indexed = format == PixelFormat::pf1bit || format == PixelFormat::pf4bit || format == PixelFormat::pf8bit;
    Bitmap reduced;
    // True-colour bitmaps are reduced with the given reduction, dither mode and bit count; the
    // result's format picks the row reader below.
    if (!indexed)
        reduced = reduceBitmapColors(bitmap, settings.colorReduction, settings.ditherMode, settings.reductionBits);
    const Bitmap& kept = indexed ? bitmap : reduced;

    report(settings, kStarting, 0);
    try {
        switch (kept.pixelFormat()) {
        case PixelFormat::pf1bit: importIndexed1Rows(frame, kept, settings); break;
        case PixelFormat::pf4bit: importIndexed4Rows(frame, kept, settings); break;
        case PixelFormat::pf8bit: importIndexed8Rows(frame, kept, settings); break;
        // Any format that is not indexed goes through the true-colour reader, which builds the
        // colour map from the colours it meets.
        default: importTrueColorRows(frame, kept, settings); break;
        }
        // The mask comes from the original bitmap, not the reduced copy.
        if (bitmap.transparent())
            importTransparencyMask(frame, bitmap);
    } catch (...) {
        // A failing import still closes the progress with an end report at 0 percent before the
        // error propagates.
        report(settings, kEnding, 0);
        throw;
    }
    report(settings, kEnding, 100);
}

int GifDocument::add(const Bitmap& bitmap)
{
    // The frame is built apart from the document and only appended once it
    // is complete, so a failed import leaves frames and screen size as they were.
    auto frame = std::make_unique<GifFrame>(nullptr);
    ImportSettings settings{colorReduction_, ditherMode_, reductionBits_,
                            [this](int stage, int percent) {
                                progress(static_cast<ProgressStage>(stage), percent, "Converting...");
                            }};
    importBitmap(*frame, bitmap, settings);
    return addFrame(std::move(frame));
}

} // namespace lw
