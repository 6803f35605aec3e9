#pragma once

#include "ApplicationExtension.h"

namespace lw {

// "NETSCAPE2.0": how often a viewer repeats the animation.
class LoopExtension : public ApplicationExtension {
public:
    explicit LoopExtension(GifFrame& frame);

    // 0 repeats endlessly.
    int loops() const { return loops_; }
    void setLoops(std::uint16_t loops) { loops_ = loops; }
    // 0 writes no buffer-size sub-block.
    std::uint32_t bufferSize() const { return bufferSize_; }
    void setBufferSize(std::uint32_t size) { bufferSize_ = size; }

protected:
    void writeApplicationData(std::ostream& out) const override;

private:
    std::uint16_t loops_ = 0;
    std::uint32_t bufferSize_ = 0;
};

} // namespace lw
