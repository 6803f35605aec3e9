#pragma once

#include "GifExtension.h"
#include "GifRecords.h"

namespace lw {

// Delay, disposal and transparency of one frame. The first one created for a
// frame becomes that frame's graphicControlExtension().
class GraphicControlExtension : public GifExtension {
public:
    explicit GraphicControlExtension(GifFrame& frame);
    ~GraphicControlExtension() override;

    std::uint8_t extensionType() const override { return 0xF9; }
    const GraphicControlRecord& record() const { return record_; }

    bool transparent() const { return record_.packedFields & 0x01; }
    void setTransparent(bool transparent);
    bool userInput() const { return record_.packedFields & 0x02; }
    void setUserInput(bool userInput);
    DisposalMethod disposal() const;
    void setDisposal(DisposalMethod disposal);
    // Hundredths of a second.
    int delay() const { return record_.delayTime; }
    void setDelay(std::uint16_t delay) { record_.delayTime = delay; }
    int transparentColorIndex() const { return record_.transparentColorIndex; }
    // An index outside the frame's active table warns and stores 0.
    void setTransparentColorIndex(int index);
    ColorValue transparentColor() const;
    void setTransparentColor(ColorValue color);

    void saveToStream(std::ostream& out) const override;

private:
    GraphicControlRecord record_;
};

} // namespace lw
