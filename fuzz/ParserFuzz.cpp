// The texts users type: the GIF size ("100*100") and, where the command line
// is built, clip times. Each parser must survive any text, and what it
// accepts must come back unchanged when written out and read again.

#include "FuzzBytes.h"
#include "SizeText.h"

#ifdef LW_FUZZ_CLIP_TIME
#include "ClipTime.h"
#endif

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void expect(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "parser property broken: %s\n", what);
        std::abort();
    }
}

void checkSizeText(std::string_view text)
{
    const auto width = lw::getWidthFromRes(text);
    const auto height = lw::getHeightFromRes(text);
    if (width && height && *width >= 0 && *height >= 0 && text.find_first_of("*x") != std::string_view::npos) {
        const std::string again = std::to_string(*width) + "x" + std::to_string(*height);
        expect(lw::getWidthFromRes(again) == width && lw::getHeightFromRes(again) == height, "size text");
    }
    if (const auto n = lw::parseSignedInt(text))
        expect(lw::parseSignedInt(std::to_string(*n)) == n, "signed integer");
}

#ifdef LW_FUZZ_CLIP_TIME
void checkClipTime(std::string_view text)
{
    const auto ms = lw::parseClipTime(text);
    if (!ms)
        return;
    expect(*ms >= 0, "clip time is never negative");
    expect(lw::parseClipTime(lw::clipTimeText(*ms)) == ms, "clip time text");
}
#endif

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const lw::fuzz::FuzzBytes in(data, size);
    checkSizeText(in.rest());
#ifdef LW_FUZZ_CLIP_TIME
    checkClipTime(in.rest());
#endif
    return 0;
}
