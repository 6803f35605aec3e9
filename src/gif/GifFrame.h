#pragma once

#include "GifEnums.h"
#include "GifExtension.h"
#include "GifRecords.h"
#include "LocalColorMap.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

namespace lw {

class Bitmap;
class GifDocument;
class GraphicControlExtension;

// One image of the document: its descriptor, local colour table, extensions
// and one colour index per pixel, row by row from the top.
//
// A frame belongs to one document (given at construction, may be null for a
// frame that is built first and added later). Changing its bounds may grow
// that document's logical screen.
class GifFrame {
public:
    using ExtensionList = std::vector<std::unique_ptr<GifExtension>>;

    explicit GifFrame(GifDocument* document);
    GifFrame(const GifFrame&) = delete;
    GifFrame& operator=(const GifFrame&) = delete;
    ~GifFrame();

    GifDocument* document() const { return document_; }
    // Removes extensions, colours and pixels and shrinks the frame to 0 x 0.
    void clear();

    const ImageDescriptor& imageDescriptor() const { return descriptor_; }
    int left() const { return descriptor_.left; }
    int top() const { return descriptor_.top; }
    int width() const { return descriptor_.width; }
    int height() const { return descriptor_.height; }
    // Every bounds change: each value must fit 16 bits; a new size replaces
    // the pixels by zeros; the document's screen grows to hold the frame.
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);
    void setBounds(int left, int top, int width, int height);
    // Right and bottom are inclusive.
    void setBoundsRect(int left, int top, int right, int bottom);

    bool interlaced() const { return descriptor_.packedFields & 0x40; }
    void setInterlaced(bool interlaced);

    LocalColorMap& colorMap() { return colorMap_; }
    const LocalColorMap& colorMap() const { return colorMap_; }
    // The local table when it has entries, else the document's global table
    // when that has entries, else the (empty) local table.
    GifColorMap& activeColorMap();
    const GifColorMap& activeColorMap() const;

    // Width() x height() indices, or null while no pixel buffer exists.
    std::uint8_t* data() { return pixels_.empty() ? nullptr : pixels_.data(); }
    const std::uint8_t* data() const { return pixels_.empty() ? nullptr : pixels_.data(); }
    std::size_t dataSize() const { return pixels_.size(); }
    // Allocates a missing buffer first; "Image is empty" for a 0-sized frame.
    std::uint8_t* scanLine(int row);
    std::uint8_t pixel(int x, int y);
    void setPixel(int x, int y, std::uint8_t index);

    const ExtensionList& extensions() const { return extensions_; }
    // Appends an extension made for this frame; gives its index.
    int addExtension(std::unique_ptr<GifExtension> extension);
    void deleteExtension(int index);

    bool empty() const;
    GifVersion version() const;
    int colorResolution() const { return colorMap_.bitsPerPixel() - 1; }
    int bitsPerPixel() const { return colorMap_.bitsPerPixel(); }

    // True while a graphic control extension of the frame is transparent.
    bool transparent() const { return transparent_; }
    GraphicControlExtension* graphicControlExtension() const { return gce_; }

    void saveToStream(std::ostream& out);

private:
    friend class GifDocument;
    friend class GraphicControlExtension;

    void setTransparentFlag(bool transparent) { transparent_ = transparent; }
    void setGraphicControlExtension(GraphicControlExtension* gce) { gce_ = gce; }
    void setDocument(GifDocument* document) { document_ = document; }
    bool usesGlobalColorMap() const;
    void ensurePixels();
    void checkCoordinates(int x, int y) const;
    void updatePackedFields();
    void writeImageData(std::ostream& out) const;

    GifDocument* document_;
    ImageDescriptor descriptor_;
    LocalColorMap colorMap_;
    std::vector<std::uint8_t> pixels_;
    ExtensionList extensions_;
    bool transparent_ = false;
    GraphicControlExtension* gce_ = nullptr;
};

} // namespace lw
