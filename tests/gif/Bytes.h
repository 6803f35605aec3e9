/*
 * Helpers for byte-level checks. ByteBuilder appends single bytes, little-endian 16-bit values,
 * text, runs and other buffers through chained calls. written captures what a writer callable puts
 * into an ostringstream. unblock reads a chain of length-prefixed sub-blocks up to a zero length
 * byte.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace lw::test {

using Bytes = std::vector<std::uint8_t>;

// Builds expected byte sequences piece by piece.
struct ByteBuilder {
    Bytes bytes;

    ByteBuilder& u8(std::initializer_list<int> values)
    {
        for (int v : values)
            bytes.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    // Low byte first: 0x1234 appends 0x34, then 0x12.
    ByteBuilder& u16(int value) { return u8({value & 0xFF, (value >> 8) & 0xFF}); }
    ByteBuilder& text(const std::string& s)
    {
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    ByteBuilder& repeat(int value, std::size_t count)
    {
        bytes.insert(bytes.end(), count, static_cast<std::uint8_t>(value));
        return *this;
    }
    ByteBuilder& append(const Bytes& more)
    {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
};

inline Bytes toBytes(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

template <class Writer>
Bytes written(Writer&& write)
{
    std::ostringstream out;
    write(out);
    return toBytes(out.str());
}

// The data bytes inside sub-blocks, and the length of each block.
struct Unblocked {
    Bytes data;
    std::vector<int> blockSizes;
    bool terminated = false;
    std::size_t end = 0; // index just past the terminator
};

// Reading {3, a, b, c, 0} from 0 gives data abc, block sizes {3}, terminated set and end 5. If the
// bytes run out before a zero length, terminated stays false.
inline Unblocked unblock(const Bytes& bytes, std::size_t start)
{
    Unblocked result;
    std::size_t i = start;
    while (i < bytes.size()) {
        const int size = bytes[i++];
        if (size == 0) {
            result.terminated = true;
            break;
        }
        result.blockSizes.push_back(size);
        // std::min clips a block that claims more bytes than remain.
        result.data.insert(result.data.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i),
                           bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), i + size)));
        i += static_cast<std::size_t>(size);
    }
    // i moves on by each declared size, so after a short final block end can lie past
    // bytes.size().
    result.end = i;
    return result;
}

} // namespace lw::test
