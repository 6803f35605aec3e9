#pragma once

#include "PaletteEntry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace lw {

class RasterReader;

// A node of the colour octree. Nodes live in the quantizer's pool and refer
// to each other by pool index; -1 means none.
struct OctreeNode {
    static constexpr std::int32_t kNone = -1;

    bool isLeaf = false;
    std::int32_t pixelCount = 0;
    std::int32_t redSum = 0;
    std::int32_t greenSum = 0;
    std::int32_t blueSum = 0;
    std::int32_t next = kNone;
    std::array<std::int32_t, 8> child{kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
};

// Octree colour quantizer. Colours are inserted pixel by pixel; whenever
// there are more leaves than allowed, the most recently created reducible
// node of the deepest level absorbs its children. The palette comes out in
// depth-first leaf order, so insertion and reduction order decide it.
class ColorQuantizer {
public:
    ColorQuantizer(int maxColors, int colorBits);

    // Feeds every pixel of a 24-bit raster, rows from the top.
    bool processImage(const RasterReader& dib);
    void insertPixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    // One entry per leaf, in depth-first order with children 0..7.
    Palette getColorTable() const;
    int colorCount() const { return leafCount_; }

private:
    std::int32_t createNode(int level);
    void freeSubtree(std::int32_t node);
    void insertColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    bool reduceDeepestNode();
    void collectLeafColors(std::int32_t node, Palette& table) const;
    OctreeNode& node(std::int32_t index) { return nodes_[static_cast<std::size_t>(index)]; }
    const OctreeNode& node(std::int32_t index) const { return nodes_[static_cast<std::size_t>(index)]; }

    std::vector<OctreeNode> nodes_;
    std::vector<std::int32_t> freeNodes_;
    std::int32_t tree_ = OctreeNode::kNone;
    int leafCount_ = 0;
    std::array<std::int32_t, 9> reducibleNodes_{};
    int maxColors_;
    int colorBits_;
};

} // namespace lw
