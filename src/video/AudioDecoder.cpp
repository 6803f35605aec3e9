/*
 * Decodes one audio stream to interleaved signed 16-bit samples at the requested rate and channel
 * count. The constructor picks the stream, discards the others and builds a resampler from the
 * decoder's format. next() alternates between draining decoded frames and feeding packets until a
 * chunk is ready. seek() moves the input and clears the decoder and resampler state.
 */
#include "AudioDecoder.h"

#include "MediaInput.h"
#include "VideoError.h"

namespace lw {

AudioDecoder::AudioDecoder(const std::string& path, int sampleRate, int channels)
    : input_(openInput(path)), packet_(makePacket()), frame_(makeFrame()), rate_(sampleRate), channels_(channels)
{
    const int index = findAudioStream(*input_);
    if (index < 0) throw VideoError("This file has no sound track.");
    stream_ = input_->streams[index];
    for (unsigned i = 0; i < input_->nb_streams; ++i)
        if (int(i) != index) input_->streams[i]->discard = AVDISCARD_ALL;
    codec_ = openStreamDecoder(*stream_, 1);

    AVChannelLayout out{};
    av_channel_layout_default(&out, channels);
    AVChannelLayout in{};
    // An unknown or empty layout becomes the default layout for its channel count, at least mono.
    if (codec_->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || codec_->ch_layout.nb_channels == 0)
        av_channel_layout_default(&in, std::max(1, codec_->ch_layout.nb_channels));
    else
        av_channel_layout_copy(&in, &codec_->ch_layout);
    SwrContext* raw = nullptr;
    int rc = swr_alloc_set_opts2(&raw, &out, AV_SAMPLE_FMT_S16, sampleRate, &in, codec_->sample_fmt,
                                 codec_->sample_rate, 0, nullptr);
    // The context is owned before rc is checked, so it is freed when the constructor throws.
    resampler_.reset(raw);
    av_channel_layout_uninit(&in);
    av_channel_layout_uninit(&out);
    if (rc >= 0) rc = swr_init(resampler_.get());
    if (rc < 0) throw VideoError("The sound of this file cannot be converted: " + ffmpegErrorText(rc) + ".");
}

AudioChunk AudioDecoder::next()
{
    for (;;) {
        const int rc = avcodec_receive_frame(codec_.get(), frame_.get());
        if (rc == 0) {
            AudioChunk chunk;
            const int64_t pts = frame_->best_effort_timestamp;
            chunk.ms = pts == AV_NOPTS_VALUE ? 0 : std::max(0, streamTimeToMs(pts, *stream_));
            // room bounds the output per channel, including samples the resampler held back; the
            // vector is trimmed to what swr_convert produced.
            const int room = swr_get_out_samples(resampler_.get(), frame_->nb_samples);
            chunk.samples.resize(size_t(std::max(room, 0)) * channels_);
            uint8_t* out[1] = {reinterpret_cast<uint8_t*>(chunk.samples.data())};
            const int got = swr_convert(resampler_.get(), out, room,
                                        const_cast<const uint8_t**>(frame_->extended_data), frame_->nb_samples);
            av_frame_unref(frame_.get());
            chunk.samples.resize(size_t(std::max(got, 0)) * channels_);
            // A frame can yield no samples; an empty chunk would mean the end, so the loop goes
            // on.
            if (!chunk.samples.empty()) return chunk;
            continue;
        }
        // A decoder error, or running dry after the input has ended, returns the empty end chunk.
        if (rc != AVERROR(EAGAIN) || demuxDone_) return {};
        if (av_read_frame(input_.get(), packet_.get()) < 0) {
            demuxDone_ = true;
            // A null packet drains the decoder, so its last buffered frames still come out.
            avcodec_send_packet(codec_.get(), nullptr);
            continue;
        }
        if (packet_->stream_index == stream_->index) avcodec_send_packet(codec_.get(), packet_.get());
        av_packet_unref(packet_.get());
    }
}

void AudioDecoder::seek(int ms)
{
    av_seek_frame(input_.get(), stream_->index, msToStreamTime(std::max(ms, 0), *stream_), AVSEEK_FLAG_BACKWARD);
    avcodec_flush_buffers(codec_.get());
    swr_init(resampler_.get()); // drops samples buffered from before the jump
    demuxDone_ = false;
}

} // namespace lw
