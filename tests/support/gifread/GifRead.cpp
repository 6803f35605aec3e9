/*
 * Reads GIF bytes with giflib into the plain DecodedGif structs. decodeGif opens giflib over an
 * in-memory Input through readInput and copies the screen header and global colour table. It then
 * walks the records in order. An extension may set a pending graphic control or the loop count;
 * each image descriptor reads one frame and takes the pending control with it. check and fail turn
 * giflib errors into std::runtime_error, and GifHandle closes the giflib handle on every exit
 * path.
 */
#include "GifRead.h"

#include <gif_lib.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace lw::test {

namespace {

struct Input {
    std::string_view bytes;
    std::size_t position = 0;
};

int readInput(GifFileType* gif, GifByteType* buffer, int size)
{
    auto* in = static_cast<Input*>(gif->UserData);
    // At most the remaining bytes are copied, so a read past the end returns a short count, or 0,
    // instead of reading beyond the buffer.
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(size), in->bytes.size() - in->position);
    std::memcpy(buffer, in->bytes.data() + in->position, n);
    in->position += n;
    return static_cast<int>(n);
}

struct GifCloser {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        // The close error is ignored because this runs from the handle's destructor.
        DGifCloseFile(gif, &error);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

[[noreturn]] void fail(const char* what, int error)
{
    const char* reason = GifErrorString(error);
    // GifErrorString can return null for codes it does not know, so a fixed text stands in for it.
    throw std::runtime_error(std::string(what) + ": " + (reason ? reason : "unknown giflib error"));
}

void check(GifFileType* gif, int result, const char* what)
{
    if (result == GIF_ERROR)
        fail(what, gif->Error);
}

std::vector<Rgb> toRgb(const ColorMapObject* map)
{
    std::vector<Rgb> colors;
    // A null map gives an empty vector, which is how globalColorMap ends up empty for files
    // without a global table.
    if (map == nullptr)
        return colors;
    for (int i = 0; i < map->ColorCount; ++i)
        colors.push_back({map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue});
    return colors;
}

std::vector<int> rowsInFileOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    // Interlaced rows are stored in four passes: every 8th row from 0, every 8th from 4, every 4th
    // from 2, then every 2nd from 1. For a height of 5 the file order is 0, 4, 2, 1, 3.
    const int start[] = {0, 4, 2, 1};
    const int step[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = start[pass]; y < height; y += step[pass])
            rows.push_back(y);
    return rows;
}

struct PendingControl {
    bool present = false;
    GraphicsControlBlock block{};
};

void readExtension(GifFileType* gif, DecodedGif& result, PendingControl& control)
{
    int code = 0;
    GifByteType* block = nullptr;
    check(gif, DGifGetExtension(gif, &code, &block), "extension");
    bool netscape = false;
    bool first = true;
    // An extension arrives as a first block followed by continuation blocks until block is null.
    // block[0] holds each block's length.
    while (block != nullptr) {
        // Only the first block of a graphic control extension carries its fields.
        if (code == GRAPHICS_EXT_FUNC_CODE && first) {
            check(gif, DGifExtensionToGCB(block[0], block + 1, &control.block), "graphic control");
            control.present = true;
        } else if (code == APPLICATION_EXT_FUNC_CODE && first) {
            // The application identifier block is 11 bytes long. Only "NETSCAPE2.0" marks the
            // following sub-blocks as holding the loop count.
            netscape = block[0] == 11 && std::memcmp(block + 1, "NETSCAPE2.0", 11) == 0;
        } else if (netscape && block[0] >= 3 && block[1] == 1) {
            // A sub-block with id 1 holds a little-endian 16-bit count. For example, bytes 3, 1,
            // 5, 0 give a loopCount of 5.
            result.loopCount = block[2] | (block[3] << 8);
        }
        first = false;
        check(gif, DGifGetExtensionNext(gif, &block), "extension data");
    }
}

void readImage(GifFileType* gif, DecodedGif& result, PendingControl& control)
{
    check(gif, DGifGetImageDesc(gif), "image descriptor");
    const GifImageDesc& desc = gif->Image;
    DecodedFrame frame;
    frame.left = desc.Left;
    frame.top = desc.Top;
    frame.width = desc.Width;
    frame.height = desc.Height;
    frame.interlaced = desc.Interlace;
    frame.hasLocalColorMap = desc.ColorMap != nullptr;
    // A frame without its own table gets a copy of the global one, so colorAt works per frame. The
    // global table is already read from the header at this point.
    frame.colorMap = frame.hasLocalColorMap ? toRgb(desc.ColorMap) : result.globalColorMap;
    frame.indices.assign(static_cast<std::size_t>(frame.width) * frame.height, 0);
    // DGifGetLine returns rows in file order, so each row is written straight to its de-interlaced
    // y.
    for (int y : rowsInFileOrder(frame.height, frame.interlaced))
        check(gif, DGifGetLine(gif, frame.indices.data() + static_cast<std::size_t>(y) * frame.width, frame.width),
              "image data");
    if (control.present) {
        frame.hasGraphicControl = true;
        frame.delay = control.block.DelayTime;
        frame.disposal = control.block.DisposalMode;
        frame.userInput = control.block.UserInputFlag;
        frame.transparent = control.block.TransparentColor != NO_TRANSPARENT_COLOR;
        // TransparentColor equals NO_TRANSPARENT_COLOR when there is none, which keeps
        // transparentIndex at -1 in that case.
        frame.transparentIndex = control.block.TransparentColor;
    }
    // The pending control is cleared after each image, so it applies only to the next image, not
    // to any later ones.
    control = PendingControl{};
    result.frames.push_back(std::move(frame));
}

} // namespace

Rgb DecodedFrame::colorAt(int x, int y) const
{
    const std::size_t index = indexAt(x, y);
    // An index past the table's end gives a default Rgb, which is black.
    return index < colorMap.size() ? colorMap[index] : Rgb{};
}

DecodedGif decodeGif(std::string_view bytes)
{
    Input input{bytes};
    int error = 0;
    GifHandle gif(DGifOpen(&input, readInput, &error));
    if (!gif)
        fail("open", error);

    DecodedGif result;
    // The signature is taken from the raw bytes rather than through giflib.
    result.signature = std::string(bytes.substr(0, 6));
    result.screenWidth = gif->SWidth;
    result.screenHeight = gif->SHeight;
    result.colorResolution = gif->SColorResolution;
    result.backgroundIndex = gif->SBackGroundColor;
    result.aspectRatio = gif->AspectByte;
    result.globalColorMap = toRgb(gif->SColorMap);

    PendingControl control;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        check(gif.get(), DGifGetRecordType(gif.get(), &type), "record type");
        if (type == TERMINATE_RECORD_TYPE)
            break;
        if (type == EXTENSION_RECORD_TYPE)
            readExtension(gif.get(), result, control);
        else if (type == IMAGE_DESC_RECORD_TYPE)
            readImage(gif.get(), result, control);
        else
            throw std::runtime_error("unexpected record");
    }
    return result;
}

DecodedGif decodeGifFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot open " + path);
    // The whole file is read into a string first. The string outlives decodeGif, which is where
    // every readInput call happens.
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return decodeGif(bytes);
}

} // namespace lw::test
