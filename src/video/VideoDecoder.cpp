#include "VideoDecoder.h"

#include "DisplayRotation.h"
#include "MediaInput.h"
#include "VideoError.h"

#include <algorithm>
#include <string>
#include <utility>

namespace lw {

VideoDecoder::VideoDecoder(const std::string& path, int threads)
    : input_(openInput(path)), packet_(makePacket())
{
    const int index = findVideoStream(*input_);
    if (index < 0) throw VideoError("This file has no video stream.");
    stream_ = input_->streams[index];
    for (unsigned i = 0; i < input_->nb_streams; ++i)
        if (int(i) != index) input_->streams[i]->discard = AVDISCARD_ALL;
    const AVCodecParameters& par = *stream_->codecpar;
    if (par.width <= 0 || par.height <= 0) throw VideoError("This file's video has no picture size.");
    if (std::int64_t{par.width} * par.height > kMaxPicturePixels)
        throw VideoError("The picture of this video (" + std::to_string(par.width) + " x " +
                         std::to_string(par.height) + " pixels) is larger than Loopwright can handle.");
    codec_ = openStreamDecoder(*stream_, threads);

    info_.quarterTurns = streamQuarterTurns(*stream_);
    const bool swap = info_.quarterTurns % 2 != 0;
    info_.width = swap ? par.height : par.width;
    info_.height = swap ? par.width : par.height;
    info_.durationMs = mediaDurationMs(*input_, *stream_);
    const AVRational rate = av_guess_frame_rate(input_.get(), stream_, nullptr);
    info_.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
    info_.hasAudio = findAudioStream(*input_) >= 0;

    // A file whose headers look right but whose pictures are missing or
    // damaged is no video either; keep the first picture for the first read.
    pending_ = stamp(decodeOne());
    if (!pending_) throw VideoError("No picture could be decoded from this file.");
}

FramePtr VideoDecoder::decodeOne()
{
    FramePtr frame = makeFrame();
    for (;;) {
        const int rc = avcodec_receive_frame(codec_.get(), frame.get());
        if (rc == 0) return frame;
        if (rc != AVERROR(EAGAIN)) return nullptr; // end of stream or a broken decoder
        if (demuxDone_) return nullptr;
        if (av_read_frame(input_.get(), packet_.get()) < 0) {
            demuxDone_ = true;
            avcodec_send_packet(codec_.get(), nullptr);
            continue;
        }
        if (packet_->stream_index == stream_->index) sendPacket();
        av_packet_unref(packet_.get());
    }
}

void VideoDecoder::sendPacket()
{
    AVDiscard discard = AVDISCARD_DEFAULT;
    if (wanted_ && packet_->pts != AV_NOPTS_VALUE) {
        int64_t duration = packet_->duration;
        if (duration <= 0 && info_.frameRate > 0)
            duration = av_rescale_q(1, av_inv_q(av_d2q(info_.frameRate, 1001000)), stream_->time_base);
        if (duration > 0 && !wanted_(streamTimeToMs(packet_->pts, *stream_),
                                     streamTimeToMs(packet_->pts + duration, *stream_)))
            discard = AVDISCARD_NONREF;
    }
    // Read per packet, also by the frame threads, so the choice sticks to this picture.
    codec_->skip_frame = discard;
    avcodec_send_packet(codec_.get(), packet_.get()); // a damaged packet is skipped
}

DecodedFrame VideoDecoder::stamp(FramePtr picture)
{
    if (!picture) return {};
    int64_t pts = picture->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE) pts = picture->pts;
    int ms;
    if (pts == AV_NOPTS_VALUE) {
        const double step = info_.frameRate > 0 ? 1000.0 / info_.frameRate : 40.0;
        ms = lastMs_ < 0 ? 0 : lastMs_ + int(step);
    } else {
        ms = std::max(0, streamTimeToMs(pts, *stream_));
    }
    lastPts_ = pts;
    return DecodedFrame{std::move(picture), ms};
}

DecodedFrame VideoDecoder::next()
{
    return remember(take());
}

int VideoDecoder::nextFrameMs()
{
    if (!pending_) pending_ = stamp(decodeOne());
    return pending_ ? pending_.ms : -1;
}

// Whether decoding on from where we are gets to ms without passing a
// keyframe we could have jumped to: then a seek would only cost more.
bool VideoDecoder::decodeForwardReaches(int ms) const
{
    if (!current_ || ms < lastMs_ || lastPts_ == AV_NOPTS_VALUE) return false;
    const AVIndexEntry* key =
        avformat_index_get_entry_from_timestamp(stream_, msToStreamTime(ms, *stream_), AVSEEK_FLAG_BACKWARD);
    return key && key->timestamp <= lastPts_;
}

void VideoDecoder::seekBefore(int ms)
{
    const int64_t ts = ms <= 0 ? (stream_->start_time == AV_NOPTS_VALUE ? 0 : stream_->start_time)
                               : msToStreamTime(ms, *stream_);
    if (av_seek_frame(input_.get(), stream_->index, ts, AVSEEK_FLAG_BACKWARD) < 0)
        av_seek_frame(input_.get(), -1, input_->start_time == AV_NOPTS_VALUE ? 0 : input_->start_time,
                      AVSEEK_FLAG_BACKWARD);
    avcodec_flush_buffers(codec_.get());
    demuxDone_ = false;
    pending_ = {};
    current_.reset();
    lastMs_ = -1;
    lastPts_ = AV_NOPTS_VALUE;
}

DecodedFrame VideoDecoder::take()
{
    DecodedFrame f = pending_ ? std::move(pending_) : stamp(decodeOne());
    pending_ = {};
    return f;
}

DecodedFrame VideoDecoder::scanTo(int ms, DecodedFrame kept, bool* late)
{
    *late = false;
    for (;;) {
        DecodedFrame f = take();
        if (!f) return kept; // the end: the last picture stays on screen
        if (f.ms <= ms) {
            kept = std::move(f);
            continue;
        }
        pending_ = std::move(f);
        *late = !kept;
        return kept;
    }
}

DecodedFrame VideoDecoder::remember(DecodedFrame f)
{
    lastMs_ = f ? f.ms : -1;
    current_ = f ? refFrame(*f.picture) : nullptr;
    return f;
}

DecodedFrame VideoDecoder::seekExact(int ms)
{
    // Pictures that leave the screen by ms cannot be the answer.
    Wanted outer = std::exchange(wanted_, [ms](int, int endMs) { return endMs > ms; });
    DecodedFrame found = findExact(ms);
    wanted_ = std::move(outer);
    return found;
}

DecodedFrame VideoDecoder::findExact(int ms)
{
    bool late = false;
    if (decodeForwardReaches(ms)) {
        DecodedFrame now{current_ ? refFrame(*current_) : nullptr, lastMs_};
        DecodedFrame f = scanTo(ms, std::move(now), &late);
        if (f) return remember(std::move(f));
    }
    // Seek to the keyframe before ms and decode forward; when the seek lands
    // after ms (an index that is off), go back further, up to the start.
    for (int back = 0;; back = back ? back * 2 : 1000) {
        const int from = ms - back;
        seekBefore(from);
        DecodedFrame f = scanTo(ms, {}, &late);
        if (f) return remember(std::move(f));
        if (from <= 0) return remember(late ? take() : DecodedFrame{}); // ms lies before the first frame
    }
}

} // namespace lw
