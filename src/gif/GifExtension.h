#pragma once

#include "GifEnums.h"

#include <cstdint>
#include <iosfwd>

namespace lw {

class GifDocument;
class GifFrame;

// A block introduced by 0x21 that precedes a frame's image. The frame owns
// its extensions; an extension is created for a frame and then appended to
// that frame's list with GifFrame::addExtension.
class GifExtension {
public:
    explicit GifExtension(GifFrame& frame) : frame_(frame) {}
    GifExtension(const GifExtension&) = delete;
    GifExtension& operator=(const GifExtension&) = delete;
    virtual ~GifExtension() = default;

    GifFrame& frame() const { return frame_; }
    GifDocument* document() const;

    // The label after the introducer: 0xF9, 0x01, 0xFE or 0xFF.
    virtual std::uint8_t extensionType() const = 0;
    // Extensions exist only since 89a.
    GifVersion version() const { return GifVersion::gv89a; }
    virtual void saveToStream(std::ostream& out) const = 0;

private:
    GifFrame& frame_;
};

} // namespace lw
