#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>

namespace lw {

// Cuts a byte stream into data sub-blocks: a length byte and up to 255 bytes.
// The stream receives one write per full block; the last, shorter block is
// written by flush() or on destruction.
class SubBlockWriter {
public:
    explicit SubBlockWriter(std::ostream& stream) : stream_(stream) {}
    SubBlockWriter(const SubBlockWriter&) = delete;
    SubBlockWriter& operator=(const SubBlockWriter&) = delete;
    ~SubBlockWriter();

    void writeByte(std::uint8_t value)
    {
        buffer_[count_++] = value;
        if (count_ > 255)
            flush();
    }
    void write(const std::uint8_t* data, std::size_t size);
    // Writes the pending block, if any.
    void flush();

private:
    std::ostream& stream_;
    std::array<std::uint8_t, 256> buffer_{};
    // Next free byte; byte 0 is reserved for the block length.
    std::size_t count_ = 1;
};

} // namespace lw
