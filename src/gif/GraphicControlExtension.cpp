/*
 * Keeps one frame's graphic control record and keeps the frame's registered extension pointer and
 * transparent flag in step with it at construction, destruction and setTransparent. Flags are
 * single bits of packedFields: bit 0 transparency, bit 1 user input, bits 2 to 4 disposal. Colour
 * setters use the frame's active table, so a local table given later changes which table they
 * check.
 */
#include "GraphicControlExtension.h"

#include "ByteOutput.h"
#include "GifDocument.h"
#include "GifFrame.h"
#include "GifMessages.h"
#include "RangeCheck.h"

#include <ostream>

namespace lw {

GraphicControlExtension::GraphicControlExtension(GifFrame& frame) : GifExtension(frame)
{
    // Only the first extension registers itself; a later one never replaces it.
    if (frame.graphicControlExtension() == nullptr)
        frame.setGraphicControlExtension(this);
}

GraphicControlExtension::~GraphicControlExtension()
{
    // The frame flag is cleared whenever this extension was transparent, whether or not it is the
    // registered one.
    if (transparent())
        frame().setTransparentFlag(false);
    // A second extension being destroyed leaves the first one registered.
    if (frame().graphicControlExtension() == this)
        frame().setGraphicControlExtension(nullptr);
}

void GraphicControlExtension::setTransparent(bool transparent)
{
    record_.packedFields = static_cast<std::uint8_t>(transparent ? (record_.packedFields | 0x01)
                                                                 : (record_.packedFields & ~0x01));
    // The frame flag follows the last call on any extension of the frame.
    frame().setTransparentFlag(transparent);
}

void GraphicControlExtension::setUserInput(bool userInput)
{
    record_.packedFields = static_cast<std::uint8_t>(userInput ? (record_.packedFields | 0x02)
                                                               : (record_.packedFields & ~0x02));
}

DisposalMethod GraphicControlExtension::disposal() const
{
    return static_cast<DisposalMethod>((record_.packedFields & 0x1C) >> 2);
}

void GraphicControlExtension::setDisposal(DisposalMethod disposal)
{
    // Disposal 2 gives 2 << 2 = 8; the mask drops bits above three, so 9 stores 1.
    const int bits = (static_cast<int>(disposal) << 2) & 0x1C;
    record_.packedFields = static_cast<std::uint8_t>((record_.packedFields & ~0x1C) | bits);
}

void GraphicControlExtension::setTransparentColorIndex(int index)
{
    const GifColorMap& map = frame().activeColorMap();
    // An empty active table lets any index through to the 8-bit check.
    if ((index < 0 || index >= map.count()) && !map.empty()) {
        if (GifDocument* doc = document())
            doc->warning(GifSeverity::gsWarning, msg::kInvalidColorIndex);
        index = 0;
    }
    record_.transparentColorIndex = checkedUInt8(index);
}

ColorValue GraphicControlExtension::transparentColor() const
{
    return frame().activeColorMap().color(record_.transparentColorIndex);
}

void GraphicControlExtension::setTransparentColor(ColorValue color)
{
    record_.transparentColorIndex = static_cast<std::uint8_t>(frame().activeColorMap().addUnique(color));
}

// Writes the introducer, the label from extensionType(), then the record in field order, eight
// bytes in all with the delay as two bytes.
void GraphicControlExtension::saveToStream(std::ostream& out) const
{
    bytes::put8(out, 0x21);
    bytes::put8(out, extensionType());
    bytes::put8(out, record_.blockSize);
    bytes::put8(out, record_.packedFields);
    bytes::put16(out, record_.delayTime);
    bytes::put8(out, record_.transparentColorIndex);
    bytes::put8(out, record_.terminator);
}

} // namespace lw
