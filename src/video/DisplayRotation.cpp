/*
 * Reads the stream's display matrix and turns its counter-clockwise angle into clockwise quarter
 * turns from 0 to 3. An angle of 90 gives -1, kept as 3; no matrix or no angle gives 0.
 */
#include "DisplayRotation.h"

#include <cmath>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/display.h>
}

namespace lw {

int streamQuarterTurns(const AVStream& stream)
{
    const auto* matrix = reinterpret_cast<const int32_t*>(
        av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr));
    if (!matrix) return 0;
    const double counterClockwise = av_display_rotation_get(matrix);
    if (std::isnan(counterClockwise)) return 0;
    const long turns = std::lround(-counterClockwise / 90.0);
    return int(((turns % 4) + 4) % 4);
}

} // namespace lw
