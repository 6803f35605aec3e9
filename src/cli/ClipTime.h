#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lw {

// A time in the clip as the command line takes it: "hh:mm:ss",
// "hh:mm:ss.mmm" or plain seconds ("90", "1.5"), in whole milliseconds.
// Minutes and seconds after a colon stay below 60; fractions longer than
// milliseconds are refused rather than rounded. nullopt for anything else.
std::optional<int> parseClipTime(std::string_view text);

// "hh:mm:ss.mmm" of a millisecond count, for messages.
std::string clipTimeText(int ms);

} // namespace lw
