#pragma once

#include <array>
#include <cstdint>

// The fixed-size blocks of the file, field by field. The writer emits them
// little-endian in exactly this order.
namespace lw {

struct LogicalScreenDescriptor {
    std::uint16_t screenWidth = 0;
    std::uint16_t screenHeight = 0;
    std::uint8_t packedFields = 0;
    std::uint8_t backgroundColorIndex = 0;
    std::uint8_t aspectRatio = 0;
};

struct ImageDescriptor {
    std::uint8_t separator = 0x2C;
    std::uint16_t left = 0;
    std::uint16_t top = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint8_t packedFields = 0;
};

struct GraphicControlRecord {
    std::uint8_t blockSize = 4;
    std::uint8_t packedFields = 0;
    std::uint16_t delayTime = 0;
    std::uint8_t transparentColorIndex = 0;
    std::uint8_t terminator = 0;
};

struct ApplicationRecord {
    std::array<char, 8> identifier{};
    std::array<char, 3> authentication{};
};

} // namespace lw
