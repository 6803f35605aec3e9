/*
 * Keeps the data of an uninterpreted application extension as sub-blocks and writes them back in
 * order.
 */
#include "UnknownApplicationExtension.h"

#include "ByteOutput.h"

#include <algorithm>
#include <ostream>

namespace lw {

void UnknownApplicationExtension::addBlock(std::span<const std::uint8_t> data)
{
    while (!data.empty()) {
        // For example 600 bytes become blocks of 255, 255 and 90.
        const std::size_t size = std::min<std::size_t>(data.size(), 255);
        blocks_.emplace_back(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(size));
        data = data.subspan(size);
    }
}

void UnknownApplicationExtension::writeApplicationData(std::ostream& out) const
{
    for (const auto& block : blocks_) {
        bytes::put8(out, static_cast<std::uint8_t>(block.size()));
        bytes::putBytes(out, block.data(), block.size());
    }
    // The zero-length block ends the extension's data.
    bytes::put8(out, 0x00);
}

} // namespace lw
