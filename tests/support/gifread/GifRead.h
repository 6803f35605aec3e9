#pragma once

// Decodes GIF files with an independent decoder (giflib) into plain structs,
// so tests can compare what our writer produced with what a viewer sees.
//
//   lw::test::DecodedGif gif = lw::test::decodeGifFile(path);
//   EXPECT_EQ(gif.frames[0].indices[y * gif.frames[0].width + x], 3);
//   EXPECT_EQ(gif.frames[0].colorAt(x, y), (lw::test::Rgb{0, 255, 0}));
//
// Every function throws std::runtime_error with giflib's reason when the
// data is not a readable GIF.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw::test {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct DecodedFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool interlaced = false;
    bool hasLocalColorMap = false;
    // The table this frame's indices refer to: its local one when present,
    // else the global one (as many entries as the file declares).
    std::vector<Rgb> colorMap;
    // width * height indices in row order (top row first), de-interlaced.
    std::vector<std::uint8_t> indices;

    // From the frame's graphic control extension; hasGraphicControl tells
    // whether there was one at all.
    bool hasGraphicControl = false;
    int delay = 0; // hundredths of a second
    int disposal = 0;
    bool userInput = false;
    bool transparent = false;
    int transparentIndex = -1; // -1 unless transparent

    std::uint8_t indexAt(int x, int y) const { return indices[static_cast<std::size_t>(y) * width + x]; }
    // The colour of a pixel through colorMap (black when the index is past its end).
    Rgb colorAt(int x, int y) const;
};

struct DecodedGif {
    std::string signature; // "GIF87a" or "GIF89a"
    int screenWidth = 0;
    int screenHeight = 0;
    int colorResolution = 0; // bits, 1 to 8, as declared
    int backgroundIndex = 0;
    int aspectRatio = 0;
    std::vector<Rgb> globalColorMap; // empty when the file has none
    // Repeat count of a "NETSCAPE2.0" extension; empty when there is none.
    std::optional<int> loopCount;
    std::vector<DecodedFrame> frames;
};

DecodedGif decodeGif(std::string_view bytes);
DecodedGif decodeGifFile(const std::string& path);

} // namespace lw::test
