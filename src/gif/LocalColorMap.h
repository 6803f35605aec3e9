#pragma once

#include "GifColorMap.h"

namespace lw {

class GifFrame;

// A frame's own colour table; it overrides the global one when it has entries.
class LocalColorMap : public GifColorMap {
public:
    explicit LocalColorMap(GifFrame& frame) : frame_(frame) {}

    GifFrame& frame() const { return frame_; }

protected:
    void warning(GifSeverity severity, const std::string& message) const override;
    std::vector<std::uint64_t> countUses() const override;
    void remap(const RemapTable& table) override;

private:
    GifFrame& frame_;
};

} // namespace lw
