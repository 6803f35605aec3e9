#pragma once

#include "ApplicationExtension.h"

#include <cstdint>
#include <span>
#include <vector>

namespace lw {

// An application extension this model does not interpret: its data
// sub-blocks are kept and written back unchanged.
class UnknownApplicationExtension : public ApplicationExtension {
public:
    using ApplicationExtension::ApplicationExtension;

    const std::vector<std::vector<std::uint8_t>>& blocks() const { return blocks_; }
    // Appends data as sub-blocks of at most 255 bytes; empty data adds none,
    // since a zero-length block would end the extension early.
    void addBlock(std::span<const std::uint8_t> data);

protected:
    void writeApplicationData(std::ostream& out) const override;

private:
    std::vector<std::vector<std::uint8_t>> blocks_;
};

} // namespace lw
