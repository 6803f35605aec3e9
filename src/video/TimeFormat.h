#pragma once

#include <QString>

namespace lw {

// "hh:mm:ss" of whole seconds, hours with at least two digits: 3725 -> "01:02:05".
QString secondsToTimeFormatted(int seconds);

} // namespace lw
