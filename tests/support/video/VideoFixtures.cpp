/*
 * Builds test media with libavformat and libavcodec, and damaged copies of existing files. Each
 * video writer fills an EncoderSetup and passes it with the recipe to FixtureWriter. Its
 * constructor adds the streams and writes the header. write() paints, converts and encodes every
 * frame, tops the sound up to the same time, flushes the encoders and writes the trailer. Frame
 * colours carry the frame number as three base-8 digits, which frameNumberOf reads back.
 */
#include "VideoFixtures.h"

#include "FfmpegPtr.h"
#include "MediaInput.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <vector>

extern "C" {
#include <libavutil/display.h>
#include <libavutil/opt.h>
}

namespace lw::testvideo {

namespace {

// Three channels of 8 levels give 512 distinct frame colours.
constexpr int kLevels = 8;
constexpr int kAudioRate = 48000;
constexpr int kAudioChunk = 1024;

// Turns a negative libav return code into a std::runtime_error naming the step and giving the
// library's error text; zero and positive codes pass.
void check(int rc, const char* what)
{
    if (rc < 0) throw std::runtime_error(std::string(what) + ": " + ffmpegErrorText(rc));
}

using Painter = std::function<void(int frame, std::vector<uint8_t>& rgb, int width, int height)>;

// Encoder name and pixel format, a fixed keyframe interval (0 keeps the encoder's default),
// whether to add sound, and a display rotation in quarter turns (0 adds none).
struct EncoderSetup {
    const char* codec;
    AVPixelFormat format;
    int keyframeInterval = 0;
    bool withAudio = false;
    int quarterTurnsClockwise = 0;
};

// One output file with a video stream and an optional PCM sound stream.
class FixtureWriter {
public:
    // The streams must exist before the file is opened and the header written, because the header
    // describes them; AVFMT_NOFILE formats do their own I/O, so no file is opened for them.
    FixtureWriter(const std::string& path, const VideoRecipe& recipe, const EncoderSetup& setup)
        : recipe_(recipe), packet_(makePacket())
    {
        quietFfmpegLogs();
        AVFormatContext* raw = nullptr;
        check(avformat_alloc_output_context2(&raw, nullptr, nullptr, path.c_str()), "output format");
        out_.reset(raw);
        video_ = addVideo(setup);
        if (setup.withAudio) audio_ = addAudio();
        if (!(out_->oformat->flags & AVFMT_NOFILE)) check(avio_open(&out_->pb, path.c_str(), AVIO_FLAG_WRITE), "open");
        check(avformat_write_header(out_.get(), nullptr), "header");
    }

    void write(const Painter& paint)
    {
        // The count rounds down: 2000 ms at 25 fps gives 50 frames, and 0 ms gives none, leaving
        // only headers and trailer.
        const int frames = int(int64_t(recipe_.durationMs) * recipe_.fps / 1000);
        std::vector<uint8_t> rgb(size_t(recipe_.width) * recipe_.height * 3);
        FramePtr picture = makeFrame();
        picture->format = videoCodec_->pix_fmt;
        picture->width = recipe_.width;
        picture->height = recipe_.height;
        check(av_frame_get_buffer(picture.get(), 0), "frame buffer");
        SwsPtr sws(sws_getContext(recipe_.width, recipe_.height, AV_PIX_FMT_RGB24, recipe_.width, recipe_.height,
                                  videoCodec_->pix_fmt, SWS_POINT, nullptr, nullptr, nullptr));
        for (int n = 0; n < frames; ++n) {
            paint(n, rgb, recipe_.width, recipe_.height);
            // The encoder may still hold a reference to the previous frame's buffer; this gives
            // the reused picture a buffer it may overwrite.
            check(av_frame_make_writable(picture.get()), "writable");
            const uint8_t* src[1] = {rgb.data()};
            const int srcStride[1] = {recipe_.width * 3};
            sws_scale(sws.get(), src, srcStride, 0, recipe_.height, picture->data, picture->linesize);
            // Variable rate uses millisecond stamps 0, 25, 80, 105, 160, ..., so gaps alternate 25
            // and 55 ms; otherwise the stamp is the frame number in 1/fps ticks.
            picture->pts = recipe_.variableRate ? n / 2 * 80 + n % 2 * 25 : n;
            encode(videoCodec_.get(), video_, picture.get());
            // After frame n, sound is written up to where frame n + 1 starts, (n + 1) * 1920
            // samples at 25 fps, keeping the streams interleaved.
            if (audioCodec_) writeAudioUntil(int64_t(n + 1) * kAudioRate / recipe_.fps);
        }
        // A null frame flushes each encoder, draining packets it still holds, such as reordered
        // H.264 frames, before the trailer.
        encode(videoCodec_.get(), video_, nullptr);
        if (audioCodec_) encode(audioCodec_.get(), audio_, nullptr);
        check(av_write_trailer(out_.get()), "trailer");
    }

private:
    AVStream* addVideo(const EncoderSetup& setup)
    {
        const AVCodec* codec = avcodec_find_encoder_by_name(setup.codec);
        if (!codec) throw std::runtime_error(std::string("no encoder ") + setup.codec);
        videoCodec_.reset(avcodec_alloc_context3(codec));
        AVCodecContext& c = *videoCodec_;
        c.width = recipe_.width;
        c.height = recipe_.height;
        c.pix_fmt = setup.format;
        c.time_base = recipe_.variableRate ? AVRational{1, 1000} : AVRational{1, recipe_.fps};
        if (!recipe_.variableRate) c.framerate = AVRational{recipe_.fps, 1};
        c.thread_count = 1;
        // These x264 options put a keyframe exactly every keyframeInterval frames, with scene-cut
        // detection off, so keyframe positions are predictable.
        if (setup.keyframeInterval > 0) {
            c.gop_size = setup.keyframeInterval;
            const std::string params = "scenecut=0:keyint=" + std::to_string(setup.keyframeInterval) +
                                       ":min-keyint=" + std::to_string(setup.keyframeInterval);
            av_opt_set(c.priv_data, "x264-params", params.c_str(), 0);
            av_opt_set(c.priv_data, "preset", "veryfast", 0);
        }
        // Containers that want codec headers once in the stream parameters, rather than in the
        // packets, set this flag.
        if (out_->oformat->flags & AVFMT_GLOBALHEADER) c.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        check(avcodec_open2(&c, codec, nullptr), "open video encoder");
        AVStream* s = avformat_new_stream(out_.get(), nullptr);
        check(avcodec_parameters_from_context(s->codecpar, &c), "video parameters");
        s->time_base = c.time_base;
        // A 3x3 display matrix in the stream's side data tells players to turn the stored picture
        // by the given quarter turns.
        if (setup.quarterTurnsClockwise) {
            auto* matrix = reinterpret_cast<int32_t*>(
                av_stream_new_side_data(s, AV_PKT_DATA_DISPLAYMATRIX, 9 * sizeof(int32_t)));
            av_display_rotation_set(matrix, 90.0 * setup.quarterTurnsClockwise); // clockwise
        }
        return s;
    }

    AVStream* addAudio()
    {
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
        audioCodec_.reset(avcodec_alloc_context3(codec));
        AVCodecContext& c = *audioCodec_;
        c.sample_fmt = AV_SAMPLE_FMT_S16;
        c.sample_rate = kAudioRate;
        av_channel_layout_default(&c.ch_layout, 2);
        c.time_base = AVRational{1, kAudioRate};
        check(avcodec_open2(&c, codec, nullptr), "open audio encoder");
        AVStream* s = avformat_new_stream(out_.get(), nullptr);
        check(avcodec_parameters_from_context(s->codecpar, &c), "audio parameters");
        s->time_base = c.time_base;
        return s;
    }

    // Writes a 440 Hz tone from audioSamples_ up to sampleEnd in chunks of at most 1024 samples,
    // each stamped with its first sample's index; reaching 1920 takes 1024 then 896.
    void writeAudioUntil(int64_t sampleEnd)
    {
        while (audioSamples_ < sampleEnd) {
            const int n = int(std::min<int64_t>(kAudioChunk, sampleEnd - audioSamples_));
            FramePtr f = makeFrame();
            f->format = AV_SAMPLE_FMT_S16;
            f->sample_rate = kAudioRate;
            f->nb_samples = n;
            av_channel_layout_default(&f->ch_layout, 2);
            check(av_frame_get_buffer(f.get(), 0), "audio buffer");
            auto* s = reinterpret_cast<int16_t*>(f->data[0]);
            for (int i = 0; i < n; ++i) {
                const double t = double(audioSamples_ + i) / kAudioRate;
                s[2 * i] = s[2 * i + 1] = int16_t(8000 * std::sin(2 * M_PI * 440 * t));
            }
            f->pts = audioSamples_;
            audioSamples_ += n;
            encode(audioCodec_.get(), audio_, f.get());
        }
    }

    // Sends one frame, or null to flush, then writes every ready packet; EAGAIN means the encoder
    // needs more input, EOF that a flush is done.
    void encode(AVCodecContext* codec, AVStream* stream, const AVFrame* frame)
    {
        check(avcodec_send_frame(codec, frame), "encode");
        for (;;) {
            const int rc = avcodec_receive_packet(codec, packet_.get());
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return;
            check(rc, "encode");
            // The duration must be known before rescaling, or MP4 loses the last frame.
            if (packet_->duration == 0)
                packet_->duration = codec->codec_type == AVMEDIA_TYPE_VIDEO ? 1 : kAudioChunk;
            // Converts stamps and duration from encoder ticks to the stream's time base, which
            // writing the header may have changed.
            av_packet_rescale_ts(packet_.get(), codec->time_base, stream->time_base);
            packet_->stream_index = stream->index;
            check(av_interleaved_write_frame(out_.get(), packet_.get()), "write");
        }
    }

    VideoRecipe recipe_;
    OutputContextPtr out_;
    CodecContextPtr videoCodec_;
    CodecContextPtr audioCodec_;
    AVStream* video_ = nullptr;
    AVStream* audio_ = nullptr;
    PacketPtr packet_;
    // Sound samples written so far, which is also the next sound frame's timestamp.
    int64_t audioSamples_ = 0;
};

// Maps a digit 0..7 onto 0..255 with rounding: 1 gives (255 + 3) / 7 = 36, 2 gives 73 and 7 gives
// 255.
uint8_t level(int digit) { return uint8_t((digit * 255 + (kLevels - 1) / 2) / (kLevels - 1)); }

// Paints a solid rectangle into a packed RGB24 buffer; nothing is clipped, so the rectangle must
// lie inside the frame.
void fillRect(std::vector<uint8_t>& rgb, int width, int x0, int y0, int w, int h, Rgb c)
{
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
            p[0] = c.r, p[1] = c.g, p[2] = c.b;
        }
}

// Moving draws a pattern that shifts with n, then stamps the frame colour on a top-left block,
// shrunk to fit frames under 32 pixels.
void paintNumbered(const VideoRecipe& recipe, int n, std::vector<uint8_t>& rgb, int width, int height)
{
    if (recipe.pattern == Pattern::Flat) {
        fillRect(rgb, width, 0, 0, width, height, frameColour(n));
        return;
    }
    // Separable waves keep making a full-HD clip cheap: one sine per column
    // and one cosine per row.
    std::vector<double> waveX(static_cast<size_t>(width)), waveY(static_cast<size_t>(height));
    for (int x = 0; x < width; ++x) waveX[size_t(x)] = std::sin((x + 4.0 * n) / 37.0);
    for (int y = 0; y < height; ++y) waveY[size_t(y)] = std::cos((y - 3.0 * n) / 23.0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
            p[0] = uint8_t(127 + 120 * waveX[size_t(x)] * waveY[size_t(y)]);
            p[1] = uint8_t((x * 255 / width + n * 2) & 0xff);
            // Blue adds a checkerboard of 8-pixel squares, flipping every frame, to a
            // top-to-bottom ramp; the sum stays at most 60 + 189.
            p[2] = uint8_t(((x / 8 + y / 8 + n) % 2) * 60 + (y * 190 / height));
        }
    fillRect(rgb, width, 0, 0, std::min(32, width), std::min(32, height), frameColour(n));
}

} // namespace

// Lowest digit in red: n = 75 has digits 3, 1, 1, giving red 109, green 36 and blue 36; from 512
// on the colours repeat.
Rgb frameColour(int n)
{
    return Rgb{level(n % kLevels), level(n / kLevels % kLevels), level(n / (kLevels * kLevels) % kLevels)};
}

int frameNumberOf(Rgb c)
{
    // Rounds each channel to the nearest level: 36 gives (252 + 127) / 255 = 1, and a lossy 40
    // still gives 1.
    auto digit = [](uint8_t v) { return (v * (kLevels - 1) + 127) / 255; };
    return digit(c.r) + kLevels * digit(c.g) + kLevels * kLevels * digit(c.b);
}

// ffv1 keeps every pixel, so frameNumberOf recovers n exactly; sound follows recipe.withAudio.
void writeLosslessVideo(const std::string& path, const VideoRecipe& recipe)
{
    FixtureWriter w(path, recipe, {"ffv1", AV_PIX_FMT_0RGB32, 0, recipe.withAudio, 0});
    w.write([&](int n, std::vector<uint8_t>& rgb, int width, int height) { paintNumbered(recipe, n, rgb, width, height); });
}

void writeH264Video(const std::string& path, const VideoRecipe& recipe)
{
    FixtureWriter w(path, recipe, {"libx264", AV_PIX_FMT_YUV420P, recipe.keyframeInterval, false, 0});
    w.write([&](int n, std::vector<uint8_t>& rgb, int width, int height) { paintNumbered(recipe, n, rgb, width, height); });
}

void writeMjpegVideo(const std::string& path, const VideoRecipe& recipe)
{
    FixtureWriter w(path, recipe, {"mjpeg", AV_PIX_FMT_YUVJ420P, 0, false, 0});
    w.write([&](int n, std::vector<uint8_t>& rgb, int width, int height) { paintNumbered(recipe, n, rgb, width, height); });
}

// Every frame is painted alike, so no frame number can be read back; the stream carries one
// quarter turn.
void writePortraitVideo(const std::string& path, const VideoRecipe& recipe)
{
    FixtureWriter w(path, recipe, {"libx264", AV_PIX_FMT_YUV420P, recipe.keyframeInterval, false, 1});
    w.write([](int, std::vector<uint8_t>& rgb, int width, int height) {
        fillRect(rgb, width, 0, 0, width / 2, height, Rgb{255, 0, 0});
        fillRect(rgb, width, width / 2, 0, width - width / 2, height, Rgb{0, 0, 255});
    });
}

// Writes ready-made packets of silence straight to the muxer, the encoder only supplying stream
// parameters; 500 ms gives 24000 samples: 23 packets of 1024 and one of 448.
void writeAudioOnly(const std::string& path, int durationMs)
{
    // A sound-only Matroska file: the sound stream of a lossless video without the picture.
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
    AVFormatContext* raw = nullptr;
    check(avformat_alloc_output_context2(&raw, nullptr, nullptr, path.c_str()), "output format");
    OutputContextPtr out(raw);
    CodecContextPtr c(avcodec_alloc_context3(codec));
    c->sample_fmt = AV_SAMPLE_FMT_S16;
    c->sample_rate = kAudioRate;
    av_channel_layout_default(&c->ch_layout, 2);
    c->time_base = AVRational{1, kAudioRate};
    check(avcodec_open2(c.get(), codec, nullptr), "open audio encoder");
    AVStream* s = avformat_new_stream(out.get(), nullptr);
    check(avcodec_parameters_from_context(s->codecpar, c.get()), "audio parameters");
    s->time_base = c->time_base;
    check(avio_open(&out->pb, path.c_str(), AVIO_FLAG_WRITE), "open");
    check(avformat_write_header(out.get(), nullptr), "header");
    PacketPtr pkt = makePacket();
    const int64_t total = int64_t(durationMs) * kAudioRate / 1000;
    for (int64_t done = 0; done < total; done += kAudioChunk) {
        const int n = int(std::min<int64_t>(kAudioChunk, total - done));
        check(av_new_packet(pkt.get(), n * 4), "packet");
        std::fill(pkt->data, pkt->data + n * 4, uint8_t(0));
        pkt->pts = pkt->dts = done;
        pkt->duration = n;
        av_packet_rescale_ts(pkt.get(), c->time_base, s->time_base);
        pkt->stream_index = s->index;
        check(av_interleaved_write_frame(out.get(), pkt.get()), "write");
    }
    check(av_write_trailer(out.get()), "trailer");
}

static std::vector<char> readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces any existing file; checking the stream after writing makes a failed open or short write
// throw.
static void writeAll(const std::string& path, const char* data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, std::streamsize(size));
    if (!out) throw std::runtime_error("cannot write " + path);
}

// A negative keepBytes keeps nothing; a count beyond the file's size copies it whole.
void writeTruncatedCopy(const std::string& src, const std::string& dst, long keepBytes)
{
    const std::vector<char> bytes = readAll(src);
    writeAll(dst, bytes.data(), std::min(bytes.size(), size_t(std::max(keepBytes, 0L))));
}

// Overwrites the first 1024 bytes, or the whole file if shorter, from a fixed-seed sequence, so
// every run writes the same damage.
void writeCorruptCopy(const std::string& src, const std::string& dst)
{
    std::vector<char> bytes = readAll(src);
    uint32_t noise = 12345;
    for (size_t i = 0; i < std::min<size_t>(bytes.size(), 1024); ++i) {
        noise = noise * 1103515245u + 12345u;
        bytes[i] = char(noise >> 24);
    }
    writeAll(dst, bytes.data(), bytes.size());
}

void writeDamagedMiddleCopy(const std::string& src, const std::string& dst)
{
    std::vector<char> bytes = readAll(src);
    uint32_t noise = 777;
    // Scrambles from 2/5 to 3/5 of the size: a 10000-byte file has bytes 4000 to 5999 replaced.
    const size_t from = bytes.size() * 2 / 5, to = bytes.size() * 3 / 5;
    for (size_t i = from; i < to; ++i) {
        noise = noise * 1103515245u + 12345u;
        bytes[i] = char(noise >> 24);
    }
    writeAll(dst, bytes.data(), bytes.size());
}

void writeBmpPicture(const std::string& path)
{
    // File header, 40-byte info header, two bottom-up rows of 2 pixels padded to 8 bytes.
    const unsigned char bmp[] = {
        'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,
        40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 16, 0, 0, 0,
        0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 0, 0};
    writeAll(path, reinterpret_cast<const char*>(bmp), sizeof bmp);
}

void writeTextFile(const std::string& path, const std::string& text) { writeAll(path, text.data(), text.size()); }

void writeEmptyFile(const std::string& path) { writeAll(path, nullptr, 0); }

// The other fields keep their defaults: 25 fps, keyframes every 25 frames, constant rate.
VideoRecipe silentRecipe(int width, int height, int durationMs, Pattern pattern)
{
    VideoRecipe recipe;
    recipe.width = width;
    recipe.height = height;
    recipe.durationMs = durationMs;
    recipe.withAudio = false;
    recipe.pattern = pattern;
    return recipe;
}

} // namespace lw::testvideo
