// Damaged video files through our decoder: opening, reading every picture,
// an exact seek and the RGB conversion. A VideoError is the refusal users
// see; anything else (a crash, a hang, another exception) is a fault.

#include "FrameConverter.h"
#include "MediaInput.h"
#include "VideoDecoder.h"
#include "VideoError.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// The decoder reads files by name, so each input goes to one private file.
const std::string& scratchFile()
{
    static const std::string path = "/tmp/lw-video-fuzz-" + std::to_string(::getpid()) + ".bin";
    return path;
}

void readEverything(const std::string& path)
{
    lw::VideoDecoder decoder(path, 1);
    const lw::VideoInfo& info = decoder.info();
    // Pictures that open but are larger than 16 M pixels would pass the
    // fuzzer's memory limit by their buffers alone; their opening is fuzzed.
    if (std::int64_t{info.width} * info.height > 4096 * 4096)
        return;
    lw::FrameConverter converter;
    int pictures = 0;
    while (lw::DecodedFrame frame = decoder.next()) {
        if (++pictures > 40)
            break;
        converter.toRgb(*frame.picture, info.quarterTurns, {0, 0, info.width, info.height}, 8, 8);
    }
    if (lw::DecodedFrame frame = decoder.seekExact(info.durationMs / 2))
        converter.toRgb(*frame.picture, info.quarterTurns);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    lw::quietFfmpegLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        std::ofstream out(scratchFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        readEverything(scratchFile());
    } catch (const lw::VideoError&) {
        // Refused with a sentence for the user.
    }
    return 0;
}
