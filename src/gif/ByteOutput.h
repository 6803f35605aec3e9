/*
 * Writes 8-, 16- and 32-bit unsigned values least significant byte first, plus raw byte runs, to
 * an output stream.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>

// Little-endian primitives shared by every block writer.
namespace lw::bytes {

inline void put8(std::ostream& out, std::uint8_t value)
{
    out.put(static_cast<char>(value));
}

inline void put16(std::ostream& out, std::uint16_t value)
{
    // Low byte first: 0x1234 is written as 0x34 then 0x12.
    const char b[2] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    out.write(b, 2);
}

inline void put32(std::ostream& out, std::uint32_t value)
{
    const char b[4] = {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
                       static_cast<char>((value >> 16) & 0xFF), static_cast<char>(value >> 24)};
    out.write(b, 4);
}

inline void putBytes(std::ostream& out, const void* data, std::size_t size)
{
    // The size is cast to the stream's signed count type.
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace lw::bytes
