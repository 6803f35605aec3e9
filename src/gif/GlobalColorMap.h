#pragma once

#include "GifColorMap.h"

namespace lw {

class GifHeader;

// The document's colour table, used by every frame without its own.
class GlobalColorMap : public GifColorMap {
public:
    explicit GlobalColorMap(GifHeader& header) : header_(header) {}

    GifHeader& header() const { return header_; }

protected:
    void warning(GifSeverity severity, const std::string& message) const override;
    std::vector<std::uint64_t> countUses() const override;
    void remap(const RemapTable& table) override;

private:
    GifHeader& header_;
};

} // namespace lw
