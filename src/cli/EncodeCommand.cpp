/*
 * Carries out `encode`: reads frame files in the order given, appends each to one GifDocument and
 * saves it so the output is replaced only once complete. parseEncode turns the words into
 * EncodeOptions, encode sets the document's reduction, dither and bit depth, addFrames reads and
 * appends the pictures, and runEncodeCommand maps exceptions to exit statuses: UsageError to bad
 * usage, anything else, including InputError for an unreadable frame or an unwritable output, to
 * bad input. Help is looked for before any parsing.
 */
#include "EncodeCommand.h"

#include "CliArgs.h"
#include "EncoderNames.h"
#include "FrameFile.h"

#include "GifAnimateAddImage.h"
#include "GifDocument.h"
#include "GifError.h"
#include "ReplacingFile.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <optional>

namespace lw {
namespace cli {

namespace {

// The defaults here are the ones encodeUsageText states; changing one means changing the other.
struct EncodeOptions {
    std::string output;
    int delayMs = 100;
    std::optional<ColorValue> transparent = kLime;
    bool loop = true;
    ColorReduction reduction = ColorReduction::rmQuantizeWindows;
    DitherMode dither = DitherMode::dmFloydSteinberg;
    int bits = 8;
    std::vector<std::string> frames;
};

// "RRGGBB" (red first, as written in web colours) or "none".
std::optional<ColorValue> parseTransparent(const std::string& text)
{
    if (text == "none")
        return std::nullopt;
    // Exactly six hex digits; "0f0", "0x00FF00" or text with spaces are refused here, though stoul
    // alone would take them.
    const bool valid = text.size() == 6 && std::all_of(text.begin(), text.end(), [](char c) {
                           return std::isxdigit(static_cast<unsigned char>(c)) != 0;
                       });
    if (!valid)
        throw UsageError("--transparent takes RRGGBB in hexadecimal or \"none\", not \"" + text + "\"");
    const auto rgb = static_cast<std::uint32_t>(std::stoul(text, nullptr, 16));
    // ColorValue holds red in the low byte, so the written order is reversed: "FF8000" gives red
    // 0xFF, green 0x80, blue 0x00 and the value 0x0080FF.
    const std::uint32_t red = rgb >> 16, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
    return red | (green << 8) | (blue << 16);
}

EncodeOptions parseEncode(const std::vector<std::string>& args)
{
    EncodeOptions o;
    ArgCursor cursor(args);
    bool onlyFrames = false;
    while (!cursor.done()) {
        const std::string arg = cursor.take();
        // A word not starting with '-' is a frame, as are an empty word and a lone "-"; after "--"
        // every word is a frame, so a file named "-x.png" can be given.
        if (onlyFrames || arg.empty() || arg[0] != '-' || arg == "-") {
            o.frames.push_back(arg);
        } else if (arg == "--") {
            onlyFrames = true;
        } else if (arg == "-o" || arg == "--output") {
            o.output = cursor.value(arg);
        } else if (arg == "--delay-ms") {
            // 65535 is the most the uint16 delay holds, which addFrames casts to.
            o.delayMs = parseInt(arg, cursor.value(arg), 0, 65535);
        } else if (arg == "--transparent") {
            o.transparent = parseTransparent(cursor.value(arg));
        } else if (arg == "--no-loop") {
            o.loop = false;
        } else if (arg == "--reduction") {
            const std::string name = cursor.value(arg);
            const auto reduction = colorReductionNamed(name);
            if (!reduction)
                throw UsageError("unknown reduction \"" + name + "\"; one of " + colorReductionNames());
            // rmPalette is in the names table, but no option supplies the palette it would need.
            if (*reduction == ColorReduction::rmPalette)
                throw UsageError("rmPalette needs a palette of the caller's, which encode cannot take");
            o.reduction = *reduction;
        } else if (arg == "--dither") {
            const std::string name = cursor.value(arg);
            const auto dither = ditherModeNamed(name);
            if (!dither)
                throw UsageError("unknown dither mode \"" + name + "\"; one of " + ditherModeNames());
            o.dither = *dither;
        } else if (arg == "--bits") {
            // 3 to 8 bits gives 8 to 256 colours for rmQuantize.
            o.bits = parseInt(arg, cursor.value(arg), 3, 8);
        } else {
            throw UsageError("unknown option " + arg);
        }
    }
    // Checked after the walk, so options and frames may come in any order.
    if (o.output.empty())
        throw UsageError("no output file: give -o OUT.gif");
    if (o.frames.empty())
        throw UsageError("no frames given");
    return o;
}

void addFrames(GifDocument& document, const EncodeOptions& o)
{
    // -1 means no frame has been read yet; the first frame sets the size every later one must
    // match.
    int width = -1, height = -1;
    for (const std::string& path : o.frames) {
        const Bitmap picture = readFrameFile(path);
        if (width < 0) {
            width = picture.width();
            height = picture.height();
        } else if (picture.width() != width || picture.height() != height) {
            // A mismatch stops before the frame is appended and names both sizes, as in "frame
            // b.png is 64x48, the first frame 64x64".
            throw InputError("frame " + path + " is " + std::to_string(picture.width()) + "x"
                             + std::to_string(picture.height()) + ", the first frame " + std::to_string(width) + "x"
                             + std::to_string(height));
        }
        try {
            // Every frame gets the same delay, transparent colour and loop flag.
            gifAnimateAddImage(document, picture, o.transparent, static_cast<std::uint16_t>(o.delayMs), o.loop);
        } catch (const GifError& e) {
            // Encoder errors become InputError naming the frame, so they exit with the bad-input
            // status.
            throw InputError("cannot encode frame " + path + ": " + e.what());
        }
    }
}

std::string encodeUsageText()
{
    std::ostringstream out;
    out << "Usage: loopwright-cli encode -o OUT.gif [options] FRAME...\n"
                 "\n"
                 "Makes an animated GIF of the frames (PNG or binary PPM pictures of one size),\n"
                 "in the order given, each reduced to 256 colours like the window's recordings.\n"
                 "\n"
                 "Options:\n"
                 "  -o, --output OUT.gif   file to write (replaced only once complete)\n"
                 "  --delay-ms N           time each frame shows, 0 to 65535 ms (default 100);\n"
                 "                         stored in hundredths of a second, rounded down\n"
                 "  --transparent RRGGBB   colour that becomes transparent where a frame uses it,\n"
                 "                         or \"none\" (default 00FF00, lime)\n"
                 "  --no-loop              play once instead of looping endlessly\n"
                 "  --reduction NAME       colour reduction (default rmQuantizeWindows), one of\n"
                 "                         "
              << colorReductionNames()
              << "\n"
                 "                         (rmPalette needs a palette and is not available here)\n"
                 "  --dither NAME          dithering (default dmFloydSteinberg), one of\n"
                 "                         "
              << ditherModeNames()
              << "\n"
                 "  --bits N               colours of rmQuantize as 2^N, N from 3 to 8 (default 8)\n"
                 "  -h, --help             show this help\n"
                 "\n"
                 "NAME is matched without regard to case, with or without its rm/dm prefix.\n"
                 "Exit status: 0 done, 1 a frame or the output could not be read or written,\n"
                 "2 the command line is wrong.\n";
    return out.str();
}

void encode(const std::vector<std::string>& args)
{
    const EncodeOptions options = parseEncode(args);
    GifDocument document;
    // The three reduction settings are put on the document before any frame is added.
    document.setColorReduction(options.reduction);
    document.setDitherMode(options.dither);
    document.setReductionBits(options.bits);
    addFrames(document, options);
    try {
        // Errors of any type from saving become InputError, exit status 1.
        saveGifReplacing(document, options.output);
    } catch (const std::exception& e) {
        throw InputError(e.what());
    }
}

} // namespace
} // namespace cli

std::string encodeUsage()
{
    return cli::encodeUsageText();
}

int runEncodeCommand(const std::vector<std::string>& args)
{
    // Help is found anywhere in the words, even as another option's value or after "--", and wins
    // over every error.
    for (const std::string& arg : args)
        if (arg == "-h" || arg == "--help") {
            std::fputs(encodeUsage().c_str(), stdout);
            return 0;
        }
    try {
        cli::encode(args);
        return 0;
    } catch (const cli::UsageError& e) {
        std::fprintf(stderr, "loopwright-cli encode: %s (see loopwright-cli encode --help)\n", e.what());
        return kExitBadUsage;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "loopwright-cli encode: %s\n", e.what());
        // InputError and any other exception end here with the bad-input status.
        return kExitBadInput;
    }
}

} // namespace lw
