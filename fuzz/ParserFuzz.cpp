// The texts users type: the GIF size ("100*100") and the clip times. Each
// parser must survive any text, and what it accepts must come back
// unchanged when written out and read again.

#include "ClipTime.h"
#include "FuzzBytes.h"
#include "SizeText.h"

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

// The window's time fields: what is accepted reads back as the same text.
void checkTimeOfDay(std::string_view text)
{
    const QString field = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const auto t = lw::parseTimeOfDay(field);
    if (!t)
        return;
    expect(t->hours <= 23 && t->minutes <= 59 && t->seconds <= 59, "time of day in range");
    const QString again = QString::asprintf("%d:%02d:%02d", t->hours, t->minutes, t->seconds);
    expect(field == again || field == QLatin1Char('0') + again, "time of day text");
    const std::int32_t ms = lw::getTimeInMilliseconds(*t);
    expect(lw::intToTimeStr(ms) == QString::asprintf("%02d:%02d:%02d", t->hours, t->minutes, t->seconds),
           "clip time text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const lw::fuzz::FuzzBytes in(data, size);
    checkSizeText(in.rest());
    checkTimeOfDay(in.rest());
    return 0;
}
