#include "VideoFileFilter.h"

namespace lw {

QString buildVideoFileFilter(std::span<const VideoFormat> formats)
{
    QString filter = "All Supported Video Formats |";
    for (const VideoFormat& f : formats)
        filter += QString(f.mask) + ';';
    filter += "|Any Other Video Format (Codec Required)|*.*";
    for (const VideoFormat& f : formats)
        filter += QString("|%1 (%2)|%2;").arg(f.name, f.mask);
    return filter;
}

} // namespace lw
