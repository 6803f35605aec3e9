/*
 * Allocates frames and packets into owning handles, throws std::bad_alloc when the library returns
 * none, and turns error codes into text.
 */
#include "FfmpegPtr.h"

#include <new>

namespace lw {

FramePtr makeFrame()
{
    FramePtr f(av_frame_alloc());
    if (!f) throw std::bad_alloc();
    return f;
}

PacketPtr makePacket()
{
    PacketPtr p(av_packet_alloc());
    if (!p) throw std::bad_alloc();
    return p;
}

FramePtr refFrame(const AVFrame& frame)
{
    FramePtr copy = makeFrame();
    if (av_frame_ref(copy.get(), &frame) < 0) throw std::bad_alloc();
    return copy;
}

std::string ffmpegErrorText(int code)
{
    // Zero-filled, so the text is terminated even if av_strerror writes nothing.
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

} // namespace lw
