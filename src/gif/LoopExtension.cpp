/*
 * Writes the loop count as data sub-blocks ended by a zero-length block.
 */
#include "LoopExtension.h"

#include "ByteOutput.h"

#include <ostream>

namespace lw {

LoopExtension::LoopExtension(GifFrame& frame) : ApplicationExtension(frame)
{
    setIdentifier("NETSCAPE");
    setAuthentication("2.0");
}

void LoopExtension::writeApplicationData(std::ostream& out) const
{
    // A 3-byte block holds id 1 and the 16-bit count; the optional 5-byte block holds id 2 and the
    // 32-bit size.
    bytes::put8(out, 0x03);
    bytes::put8(out, 0x01);
    bytes::put16(out, loops_);
    if (bufferSize_ != 0) {
        bytes::put8(out, 0x05);
        bytes::put8(out, 0x02);
        bytes::put32(out, bufferSize_);
    }
    bytes::put8(out, 0x00);
}

} // namespace lw
