#pragma once

#include "GifEnums.h"
#include "GifRecords.h"
#include "GlobalColorMap.h"

#include <iosfwd>

namespace lw {

class GifDocument;

// The logical screen and the global colour table.
class GifHeader {
public:
    explicit GifHeader(GifDocument& document);
    GifHeader(const GifHeader&) = delete;
    GifHeader& operator=(const GifHeader&) = delete;

    GifDocument& document() const { return document_; }
    // Empties the global table and zeroes the whole screen descriptor.
    void clear();

    const LogicalScreenDescriptor& descriptor() const { return descriptor_; }
    GlobalColorMap& colorMap() { return colorMap_; }
    const GlobalColorMap& colorMap() const { return colorMap_; }

    // The raw screen size; GifDocument::setWidth/setHeight guard it against the frames.
    int width() const { return descriptor_.screenWidth; }
    int height() const { return descriptor_.screenHeight; }
    void setWidth(int width);
    void setHeight(int height);

    int backgroundColorIndex() const { return descriptor_.backgroundColorIndex; }
    void setBackgroundColorIndex(int index);
    ColorValue backgroundColor() const;
    void setBackgroundColor(ColorValue color);
    int aspectRatio() const { return descriptor_.aspectRatio; }
    void setAspectRatio(std::uint8_t ratio) { descriptor_.aspectRatio = ratio; }

    int bitsPerPixel() const { return colorMap_.bitsPerPixel(); }
    int colorResolution() const { return colorMap_.bitsPerPixel() - 1; }
    GifVersion version() const;

    // Recomputes the packed fields from the document, as the writer does.
    void updatePackedFields();
    void saveToStream(std::ostream& out);

private:
    GifDocument& document_;
    LogicalScreenDescriptor descriptor_;
    GlobalColorMap colorMap_;
};

} // namespace lw
