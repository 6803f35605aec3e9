#include "MediaInput.h"

#include "VideoError.h"

#include <chrono>
#include <filesystem>
#include <mutex>
#include <new>
#include <vector>

namespace lw {

void quietFfmpegLogs(int level)
{
    static std::once_flag once;
    std::call_once(once, [level] { av_log_set_level(level); });
}

namespace {

// A damaged file can keep the stream prober busy for minutes while the
// window waits; past this the open gives up and says so.
constexpr int kOpenSeconds = 20;

struct OpenDeadline {
    std::chrono::steady_clock::time_point at;
    bool passed() const { return std::chrono::steady_clock::now() > at; }
};

// The I/O layer keeps its own copy of the callback for as long as the file
// is open, so the callback is handed the context, and the context's user
// field holds the deadline only while opening.
int openDeadlinePassed(void* input)
{
    const auto* deadline = static_cast<const OpenDeadline*>(static_cast<AVFormatContext*>(input)->opaque);
    return deadline && deadline->passed();
}

void throwOpenFailure(const char* what, int rc, const OpenDeadline& deadline)
{
    if (deadline.passed())
        throw VideoError("Opening this file took longer than " + std::to_string(kOpenSeconds) +
                         " seconds; it is probably damaged.");
    throw VideoError(std::string("This file cannot be ") + what + " as a video: " + ffmpegErrorText(rc) + ".");
}

// One option set per stream for the probing decoders, freed however the
// probe ends.
class StreamOptions {
public:
    explicit StreamOptions(unsigned streams) : options_(streams, nullptr)
    {
        for (AVDictionary*& o : options_)
            av_dict_set_int(&o, "max_pixels", kMaxPicturePixels, 0);
    }
    ~StreamOptions()
    {
        for (AVDictionary*& o : options_)
            av_dict_free(&o);
    }
    StreamOptions(const StreamOptions&) = delete;
    StreamOptions& operator=(const StreamOptions&) = delete;
    AVDictionary** data() { return options_.empty() ? nullptr : options_.data(); }

private:
    std::vector<AVDictionary*> options_;
};

} // namespace

InputContextPtr openInput(const std::string& path)
{
    quietFfmpegLogs();
    // The file reader opens a folder without complaint and only fails on
    // reading it, with a reason nobody would connect to the choice made.
    std::error_code ignored;
    const auto type = std::filesystem::status(path, ignored).type();
    if (type == std::filesystem::file_type::directory)
        throw VideoError("This is a folder, not a video file.");
    // Opening a named pipe waits for a writer that may never come, and a
    // device can be read forever: either would freeze whoever opens it.
    using std::filesystem::file_type;
    if (type != file_type::regular && type != file_type::not_found && type != file_type::none)
        throw VideoError("This is not a regular file, so it cannot be read as a video.");
    // Declared before the input: closing the input may still ask it.
    OpenDeadline deadline{std::chrono::steady_clock::now() + std::chrono::seconds(kOpenSeconds)};
    AVFormatContext* raw = avformat_alloc_context();
    if (!raw) throw std::bad_alloc();
    raw->opaque = &deadline;
    raw->interrupt_callback = {openDeadlinePassed, raw};
    int rc = avformat_open_input(&raw, path.c_str(), nullptr, nullptr); // frees raw on failure
    if (rc < 0) throwOpenFailure("opened", rc, deadline);
    InputContextPtr input(raw);
    // The probing decoders get the picture limit too: they decode a picture
    // or two of every stream.
    StreamOptions options(input->nb_streams);
    rc = avformat_find_stream_info(input.get(), options.data());
    if (rc < 0) throwOpenFailure("read", rc, deadline);
    // Reading packets later has no deadline.
    input->opaque = nullptr;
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
        ctx->max_pixels = kMaxPicturePixels;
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
