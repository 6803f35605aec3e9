/*
 * Builds an octree palette. Each inserted colour walks down one level per bit, starting from the
 * top bit of each channel, to a leaf at depth colorBits that sums its pixels. Nodes live in a
 * vector pool with a free list for reuse, and each inner node is pushed onto a per-level list when
 * it is created. When the leaf count passes maxColors, the head of the deepest non-empty list
 * merges its children into itself; getColorTable then averages each leaf.
 */
#include "ColorQuantizer.h"

#include "GifError.h"
#include "RasterAccess.h"

namespace lw {

namespace {

void addChecked(std::int32_t& sum, std::int32_t value)
{
    // The compiler builtin stores the wrapped sum and reports the overflow, which becomes a
    // GifError.
    if (__builtin_add_overflow(sum, value, &sum))
        throw GifError("Integer overflow");
}

} // namespace

ColorQuantizer::ColorQuantizer(int maxColors, int colorBits) : maxColors_(maxColors), colorBits_(colorBits)
{
    if (colorBits > 8 || colorBits < 0)
        throw GifError("ColorBits must be 8 or less");
    reducibleNodes_.fill(OctreeNode::kNone);
}

std::int32_t ColorQuantizer::createNode(int level)
{
    std::int32_t index;
    // Freed slots are reused before the pool grows; a reused slot is reset to a default node.
    if (freeNodes_.empty()) {
        index = static_cast<std::int32_t>(nodes_.size());
        nodes_.emplace_back();
    } else {
        index = freeNodes_.back();
        freeNodes_.pop_back();
        node(index) = OctreeNode{};
    }
    // Nodes at depth colorBits_ are leaves and count toward the limit. Shallower ones go to the
    // front of their level's list, so the newest is reduced first.
    if (level == colorBits_) {
        node(index).isLeaf = true;
        ++leafCount_;
    } else {
        node(index).next = reducibleNodes_[static_cast<std::size_t>(level)];
        reducibleNodes_[static_cast<std::size_t>(level)] = index;
    }
    return index;
}

void ColorQuantizer::freeSubtree(std::int32_t index)
{
    for (int i = 7; i >= 0; --i)
        if (node(index).child[static_cast<std::size_t>(i)] != OctreeNode::kNone)
            freeSubtree(node(index).child[static_cast<std::size_t>(i)]);
    freeNodes_.push_back(index);
}

void ColorQuantizer::insertColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    if (tree_ == OctreeNode::kNone)
        tree_ = createNode(0);
    std::int32_t current = tree_;
    for (int level = 0;; ++level) {
        OctreeNode& n = node(current);
        if (n.isLeaf) {
            addChecked(n.pixelCount, 1);
            addChecked(n.redSum, red);
            addChecked(n.greenSum, green);
            addChecked(n.blueSum, blue);
            return;
        }
        const int shift = 7 - level;
        // At level 0, red 200, green 10 and blue 255 have top bits 1, 0 and 1, giving child 5.
        const auto childIndex = static_cast<std::size_t>((((red >> shift) & 1) << 2) | (((green >> shift) & 1) << 1)
                                                         | ((blue >> shift) & 1));
        std::int32_t next = n.child[childIndex];
        if (next == OctreeNode::kNone) {
            // Creating a node may grow the pool, which moves every node.
            next = createNode(level + 1);
            node(current).child[childIndex] = next;
        }
        current = next;
    }
}

void ColorQuantizer::insertPixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    insertColor(red, green, blue);
    // A tree already reduced to its root cannot shrink further (maxColors 0).
    while (leafCount_ > maxColors_ && reduceDeepestNode()) {
    }
}

bool ColorQuantizer::processImage(const RasterReader& dib)
{
    for (int y = 0; y < dib.height(); ++y) {
        const std::uint8_t* row = dib.scanLine(y);
        for (int x = 0; x < dib.width(); ++x)
            insertPixel(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    }
    return true;
}

bool ColorQuantizer::reduceDeepestNode()
{
    int level = colorBits_ - 1;
    // The scan stops at level 0 without checking it; with colorBits_ 0 it starts at -1, and
    // nothing is reducible.
    while (level > 0 && reducibleNodes_[static_cast<std::size_t>(level)] == OctreeNode::kNone)
        --level;
    if (level < 0)
        return false;
    const std::int32_t index = reducibleNodes_[static_cast<std::size_t>(level)];
    if (index == OctreeNode::kNone)
        return false;
    // The node leaves its list, so it is reduced only once; as a leaf it takes later pixels
    // directly.
    reducibleNodes_[static_cast<std::size_t>(level)] = node(index).next;

    int children = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        const std::int32_t c = node(index).child[i];
        if (c == OctreeNode::kNone)
            continue;
        // The child's totals are copied out before freeSubtree returns its slot to the free list.
        const OctreeNode taken = node(c);
        OctreeNode& target = node(index);
        addChecked(target.redSum, taken.redSum);
        addChecked(target.greenSum, taken.greenSum);
        addChecked(target.blueSum, taken.blueSum);
        addChecked(target.pixelCount, taken.pixelCount);
        freeSubtree(c);
        target.child[i] = OctreeNode::kNone;
        ++children;
    }
    node(index).isLeaf = true;
    // Its child leaves become one leaf: three children lower the count by two.
    leafCount_ -= children - 1;
    return true;
}

void ColorQuantizer::collectLeafColors(std::int32_t index, Palette& table) const
{
    const OctreeNode& n = node(index);
    if (n.isLeaf) {
        // A leaf with no pixels gives a default entry.
        if (n.pixelCount == 0) {
            table.push_back({});
            return;
        }
        // Each channel is the mean over the leaf's pixels: 600 red over 4 pixels gives 150.
        table.push_back({static_cast<std::uint8_t>(n.redSum / n.pixelCount),
                         static_cast<std::uint8_t>(n.greenSum / n.pixelCount),
                         static_cast<std::uint8_t>(n.blueSum / n.pixelCount)});
        return;
    }
    for (std::int32_t c : n.child)
        if (c != OctreeNode::kNone)
            collectLeafColors(c, table);
}

Palette ColorQuantizer::getColorTable() const
{
    Palette table;
    table.reserve(static_cast<std::size_t>(leafCount_));
    if (tree_ != OctreeNode::kNone)
        collectLeafColors(tree_, table);
    return table;
}

} // namespace lw
