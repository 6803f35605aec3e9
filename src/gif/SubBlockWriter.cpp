#include "SubBlockWriter.h"

#include <algorithm>
#include <ostream>

namespace lw {

SubBlockWriter::~SubBlockWriter()
{
    // Also reached while an encoding failure unwinds: the bytes encoded so
    // far still reach the stream. A stream that throws must not escape here.
    try {
        flush();
    } catch (...) {
    }
}

void SubBlockWriter::write(const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        const std::size_t n = std::min(size, buffer_.size() - count_);
        std::copy_n(data, n, buffer_.begin() + static_cast<std::ptrdiff_t>(count_));
        count_ += n;
        data += n;
        size -= n;
        if (count_ > 255)
            flush();
    }
}

void SubBlockWriter::flush()
{
    if (count_ <= 1)
        return;
    buffer_[0] = static_cast<std::uint8_t>(count_ - 1);
    stream_.write(reinterpret_cast<const char*>(buffer_.data()), static_cast<std::streamsize>(count_));
    count_ = 1;
}

} // namespace lw
