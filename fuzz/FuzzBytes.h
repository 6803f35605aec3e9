#pragma once

// Hands out the fuzzer's bytes as small numbers and texts; once they run
// out every read gives 0, so a short input is still a whole case.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lw::fuzz {

class FuzzBytes {
public:
    FuzzBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    // A value in [low, high].
    int inRange(int low, int high)
    {
        const unsigned span = static_cast<unsigned>(high - low) + 1;
        const unsigned raw = static_cast<unsigned>(byte()) << 8 | byte();
        return low + static_cast<int>(raw % span);
    }

    std::uint32_t word()
    {
        std::uint32_t w = 0;
        for (int i = 0; i < 4; ++i)
            w = w << 8 | byte();
        return w;
    }

    std::size_t left() const { return size_ - pos_; }

    // Everything not read yet.
    std::string_view rest() const
    {
        return {reinterpret_cast<const char*>(data_ + pos_), size_ - pos_};
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

} // namespace lw::fuzz
