#pragma once

#include "GifEnums.h"
#include "GifFrame.h"
#include "GifHeader.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace lw {

class Bitmap;

enum class ProgressStage : std::uint8_t { psStarting, psRunning, psEnding };

using GifWarningHandler = std::function<void(GifSeverity, const std::string&)>;
using GifProgressHandler = std::function<void(ProgressStage, int percent, const std::string&)>;

// An animated GIF in memory: the header (logical screen, global colour
// table) and the frames in order. The document owns everything in it.
class GifDocument {
public:
    using FrameList = std::vector<std::unique_ptr<GifFrame>>;

    GifDocument();
    GifDocument(const GifDocument&) = delete;
    GifDocument& operator=(const GifDocument&) = delete;
    ~GifDocument();

    // Drops every frame, empties the global table and zeroes the screen.
    void clear();

    const FrameList& frames() const { return frames_; }
    int frameCount() const { return static_cast<int>(frames_.size()); }
    GifFrame& frame(int index) const;
    // Appends a frame (made for this document or for none); gives its index.
    int addFrame(std::unique_ptr<GifFrame> frame);
    // Imports the bitmap as a new last frame under the document's colour
    // reduction and dither mode; gives its index. A failed import changes nothing.
    int add(const Bitmap& bitmap);
    void deleteFrame(int index);
    // Removes a frame from the list and hands it over.
    std::unique_ptr<GifFrame> takeFrame(int index);
    bool empty() const { return frames_.empty(); }

    GifHeader& header() { return header_; }
    const GifHeader& header() const { return header_; }
    GlobalColorMap& globalColorMap() { return header_.colorMap(); }
    const GlobalColorMap& globalColorMap() const { return header_.colorMap(); }

    // The logical screen; it may not shrink below any frame's right or bottom edge.
    int width() const { return header_.width(); }
    int height() const { return header_.height(); }
    void setWidth(int width);
    void setHeight(int height);

    GifVersion version() const;
    // Largest over the header and every frame.
    int colorResolution() const;
    int bitsPerPixel() const;

    int backgroundColorIndex() const { return header_.backgroundColorIndex(); }
    void setBackgroundColorIndex(int index) { header_.setBackgroundColorIndex(index); }
    ColorValue backgroundColor() const { return header_.backgroundColor(); }
    void setBackgroundColor(ColorValue color) { header_.setBackgroundColor(color); }
    int aspectRatio() const { return header_.aspectRatio(); }
    void setAspectRatio(std::uint8_t ratio) { header_.setAspectRatio(ratio); }

    ColorReduction colorReduction() const { return colorReduction_; }
    void setColorReduction(ColorReduction reduction) { colorReduction_ = reduction; }
    DitherMode ditherMode() const { return ditherMode_; }
    void setDitherMode(DitherMode mode) { ditherMode_ = mode; }
    GifCompression compression() const { return compression_; }
    void setCompression(GifCompression compression) { compression_ = compression; }
    int reductionBits() const { return reductionBits_; }
    // 3 to 8; anything else fails and keeps the old value.
    void setReductionBits(int bits);

    void setWarningHandler(GifWarningHandler handler) { onWarning_ = std::move(handler); }
    void warning(GifSeverity severity, const std::string& message) const;
    void setProgressHandler(GifProgressHandler handler) { onProgress_ = std::move(handler); }
    void progress(ProgressStage stage, int percent, const std::string& message) const;

    // Writes the whole file. Failures propagate as GifError; what was written
    // before stays in the stream.
    void saveToStream(std::ostream& out);
    // Creates or truncates the file and writes it.
    void saveToFile(const std::string& fileName);

private:
    friend class GifFrame;

    // Grows the screen to hold the frame, warning when it was already set.
    void fitScreenTo(const GifFrame& frame);
    void writeFrames(std::ostream& out);

    GifHeader header_;
    FrameList frames_;
    ColorReduction colorReduction_ = ColorReduction::rmNetscape;
    int reductionBits_ = 8;
    DitherMode ditherMode_ = DitherMode::dmNearest;
    GifCompression compression_ = GifCompression::gcLZW;
    GifWarningHandler onWarning_;
    GifProgressHandler onProgress_;
};

} // namespace lw
