/*
 * Formats seconds as hh:mm:ss; hours do not wrap at 24.
 */
#include "TimeFormat.h"

namespace lw {

QString secondsToTimeFormatted(int seconds)
{
    return QString::asprintf("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace lw
