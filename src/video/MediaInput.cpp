#include "MediaInput.h"

#include "VideoError.h"

#include <mutex>

namespace lw {

void quietFfmpegLogs()
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_ERROR); });
}

InputContextPtr openInput(const std::string& path)
{
    quietFfmpegLogs();
    AVFormatContext* raw = nullptr;
    int rc = avformat_open_input(&raw, path.c_str(), nullptr, nullptr);
    if (rc < 0) throw VideoError("This file cannot be opened as a video: " + ffmpegErrorText(rc) + ".");
    InputContextPtr input(raw);
    rc = avformat_find_stream_info(input.get(), nullptr);
    if (rc < 0) throw VideoError("This file cannot be read as a video: " + ffmpegErrorText(rc) + ".");
    return input;
}

static int findStream(const AVFormatContext& input, AVMediaType type)
{
    for (unsigned i = 0; i < input.nb_streams; ++i) {
        const AVStream* s = input.streams[i];
        if (s->codecpar->codec_type != type) continue;
        if (s->disposition & AV_DISPOSITION_ATTACHED_PIC) continue;
        return int(i);
    }
    return -1;
}

int findVideoStream(const AVFormatContext& input) { return findStream(input, AVMEDIA_TYPE_VIDEO); }
int findAudioStream(const AVFormatContext& input) { return findStream(input, AVMEDIA_TYPE_AUDIO); }

CodecContextPtr openStreamDecoder(const AVStream& stream, int threads)
{
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec)
        throw VideoError(std::string("The format of this file's ") +
                         av_get_media_type_string(stream.codecpar->codec_type) + " (" +
                         avcodec_get_name(stream.codecpar->codec_id) + ") is not supported.");
    CodecContextPtr ctx(avcodec_alloc_context3(codec));
    if (!ctx) throw std::bad_alloc();
    int rc = avcodec_parameters_to_context(ctx.get(), stream.codecpar);
    if (rc >= 0) {
        ctx->pkt_timebase = stream.time_base;
        ctx->thread_count = threads;
        ctx->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
        rc = avcodec_open2(ctx.get(), codec, nullptr);
    }
    if (rc < 0) throw VideoError("The decoder for this file cannot start: " + ffmpegErrorText(rc) + ".");
    return ctx;
}

static int64_t streamStart(const AVStream& stream)
{
    return stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
}

int streamTimeToMs(int64_t ts, const AVStream& stream)
{
    const auto rnd = AVRounding(AV_ROUND_UP | AV_ROUND_PASS_MINMAX);
    return int(av_rescale_q_rnd(ts - streamStart(stream), stream.time_base, AVRational{1, 1000}, rnd));
}

int64_t msToStreamTime(int ms, const AVStream& stream)
{
    return av_rescale_q_rnd(ms, AVRational{1, 1000}, stream.time_base, AV_ROUND_DOWN) + streamStart(stream);
}

int mediaDurationMs(const AVFormatContext& input, const AVStream& stream)
{
    if (input.duration > 0) return int(av_rescale(input.duration, 1000, AV_TIME_BASE));
    if (stream.duration > 0 && stream.duration != AV_NOPTS_VALUE)
        return int(av_rescale_q(stream.duration, stream.time_base, AVRational{1, 1000}));
    return 0;
}

} // namespace lw
