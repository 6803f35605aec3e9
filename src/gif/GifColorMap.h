#pragma once

#include "GifColor.h"
#include "GifEnums.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

namespace lw {

// A colour table of up to 256 entries. The global and the local table differ
// only in whose pixels use them and where their warnings go, which the two
// subclasses supply.
class GifColorMap {
public:
    static constexpr int kMaxColors = 256;
    // Index translation used by optimize(): new index of each old entry.
    using RemapTable = std::array<std::uint8_t, kMaxColors>;

    GifColorMap(const GifColorMap&) = delete;
    GifColorMap& operator=(const GifColorMap&) = delete;
    virtual ~GifColorMap() = default;

    int count() const { return count_; }
    bool empty() const { return count_ == 0; }
    // True when the entries are sorted by use, most used first.
    bool optimized() const { return optimized_; }
    std::span<const GifColor> colors() const { return {colors_.data(), static_cast<std::size_t>(count_)}; }
    // Smallest b >= 1 with 2^b >= count(); 0 for an empty table.
    int bitsPerPixel() const;

    int add(ColorValue color);
    int add(GifColor color);
    int addUnique(ColorValue color);
    int indexOf(ColorValue color) const;
    void remove(int index);
    void clear();
    // The colour of an entry; an index outside the table warns and reads entry 0.
    ColorValue color(int index) const;
    void assign(const GifColorMap& other);

    // Sorts the entries by use and drops unused ones, rewriting the pixels that
    // refer to them. False (and nothing changed) for fewer than two entries.
    bool optimize();

    // The entries, padded with black to 2^bitsPerPixel(); nothing when empty.
    void saveToStream(std::ostream& out) const;

protected:
    GifColorMap() = default;

    virtual void warning(GifSeverity severity, const std::string& message) const = 0;
    // How many pixels use each entry, count() values.
    virtual std::vector<std::uint64_t> countUses() const = 0;
    // Rewrites the pixel indices (and transparent indices) of the users.
    virtual void remap(const RemapTable& table) = 0;

private:
    std::array<GifColor, kMaxColors> colors_{};
    int count_ = 0;
    bool optimized_ = false;
};

} // namespace lw
