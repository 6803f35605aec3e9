/*
 * Runs one decode thread that fills two queues under one mutex: frames scaled for the screen, up
 * to six ahead, and sound chunks, about a second ahead. The UI thread takes from the queues and
 * calls seek, which bumps a generation, clears both queues and sets a target. The worker then
 * decodes the seek frame first and discards any result from an older generation. Each take wakes
 * the worker so it can refill.
 */
#include "PlaybackWorker.h"

#include "FitVideoToArea.h"

namespace lw {

namespace {
constexpr size_t kFramesAhead = 6;
constexpr int kSoundAheadMs = 1000;
constexpr int kSoundLowMs = 300; // below this, sound goes before the next picture
} // namespace

PlaybackWorker::PlaybackWorker(std::unique_ptr<VideoDecoder> decoder, std::unique_ptr<AudioDecoder> audio,
                               std::function<void()> ready)
    : info_(decoder->info()), decoder_(std::move(decoder)), audio_(std::move(audio)), ready_(std::move(ready))
{
    // With no audio decoder the sound counts as already ended, so needsWork never waits on sound.
    soundEnd_ = !audio_;
    thread_ = std::thread([this] { run(); });
}

PlaybackWorker::~PlaybackWorker()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void PlaybackWorker::seek(int ms)
{
    {
        std::lock_guard lock(mutex_);
        // The new generation makes run drop work begun before this seek; run picks up the target
        // on its next turn.
        ++generation_;
        seekTarget_ = ms;
        frames_.clear();
        sound_.clear();
        soundOffset_ = soundQueued_ = 0;
        videoEnd_ = false;
        soundEnd_ = !audio_;
    }
    wake_.notify_all();
}

void PlaybackWorker::setScreenSize(QSize size)
{
    std::lock_guard lock(mutex_);
    screenSize_ = size;
}

std::optional<ReadyFrame> PlaybackWorker::takeFrame()
{
    std::optional<ReadyFrame> frame;
    {
        std::lock_guard lock(mutex_);
        if (frames_.empty()) return std::nullopt;
        frame = std::move(frames_.front());
        frames_.pop_front();
    }
    wake_.notify_all();
    return frame;
}

int PlaybackWorker::peekFrameMs()
{
    std::lock_guard lock(mutex_);
    return frames_.empty() ? -1 : frames_.front().ms;
}

bool PlaybackWorker::atEnd()
{
    std::lock_guard lock(mutex_);
    return videoEnd_ && frames_.empty() && seekTarget_ < 0;
}

bool PlaybackWorker::waitForFrame(int timeoutMs)
{
    std::unique_lock lock(mutex_);
    // Woken when run pushes a frame; the predicate also covers spurious wakeups.
    return frameQueued_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return !frames_.empty(); });
}

std::vector<int16_t> PlaybackWorker::takeSound(size_t maxSamples, int* firstMs)
{
    std::vector<int16_t> out;
    {
        std::lock_guard lock(mutex_);
        if (sound_.empty()) return out;
        const int channels = audio_->channels();
        *firstMs = sound_.front().ms + int(int64_t(soundOffset_ / channels) * 1000 / audio_->sampleRate());
        while (!sound_.empty() && out.size() < maxSamples) {
            const std::vector<int16_t>& chunk = sound_.front().samples;
            const size_t n = std::min(maxSamples - out.size(), chunk.size() - soundOffset_);
            out.insert(out.end(), chunk.begin() + long(soundOffset_), chunk.begin() + long(soundOffset_ + n));
            soundOffset_ += n;
            soundQueued_ -= n;
            if (soundOffset_ == chunk.size()) {
                sound_.pop_front();
                soundOffset_ = 0;
            }
        }
    }
    wake_.notify_all();
    return out;
}

size_t PlaybackWorker::soundSamples(int ms) const
{
    // Interleaved samples for ms of sound: 1000 ms at 48000 Hz stereo is 96000.
    return audio_ ? size_t(audio_->sampleRate()) * size_t(audio_->channels()) * size_t(ms) / 1000 : 0;
}

bool PlaybackWorker::needsWork() const
{
    // This is the wait predicate, read under the mutex. The worker sleeps only when no quit or
    // seek is pending, the frame queue is full or the video has ended, and enough sound is queued
    // or none is left.
    if (quit_ || seekTarget_ >= 0) return true;
    if (!videoEnd_ && frames_.size() < kFramesAhead) return true;
    return !soundEnd_ && soundQueued_ < soundSamples(kSoundAheadMs);
}

ReadyFrame PlaybackWorker::prepare(DecodedFrame frame, bool seekResult, QSize screen)
{
    ReadyFrame ready;
    ready.ms = frame.ms;
    ready.seekResult = seekResult;
    const ViewPlacement fit = fitVideoToArea(info_.width, info_.height, screen.width(), screen.height());
    // When the fitted view has no area, the screen image stays null; the source frame is still
    // handed on.
    if (fit.viewWidth > 0 && fit.viewHeight > 0) {
        ready.screen = QImage(fit.viewWidth, fit.viewHeight, QImage::Format_RGB32);
        screenConverter_.convert(*frame.picture, info_.quarterTurns, {0, 0, info_.width, info_.height},
                                 fit.viewWidth, fit.viewHeight, ready.screen.bits(), int(ready.screen.bytesPerLine()),
                                 PixelLayout::Bgra32);
    }
    // Ownership of the AVFrame moves into a shared pointer, so the UI thread can keep it after the
    // entry leaves the queue.
    ready.source = std::shared_ptr<AVFrame>(frame.picture.release(), FrameDeleter());
    return ready;
}

void PlaybackWorker::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return needsWork(); });
        if (quit_) return;
        const uint64_t generation = generation_;
        const QSize screen = screenSize_;
        const int target = seekTarget_;
        seekTarget_ = -1;
        // Sound under 300 ms goes before the next picture, but a pending seek always decodes video
        // first.
        const bool soundLow = !soundEnd_ && soundQueued_ < soundSamples(kSoundLowMs);
        const bool wantVideo = target >= 0 || (!soundLow && !videoEnd_ && frames_.size() < kFramesAhead);
        const bool wantSound = target < 0 && !wantVideo && !soundEnd_;
        lock.unlock();

        std::optional<ReadyFrame> frame;
        AudioChunk chunk;
        try {
            if (target >= 0) {
                if (audio_) audio_->seek(target);
                DecodedFrame found = decoder_->seekExact(target);
                if (found) frame = prepare(std::move(found), true, screen);
            } else if (wantVideo) {
                DecodedFrame next = decoder_->next();
                if (next) frame = prepare(std::move(next), false, screen);
            } else if (wantSound) {
                chunk = audio_->next();
            }
        } catch (const std::exception&) {
            // A picture that cannot be converted ends playback there, like the end of the file.
            frame.reset();
        }

        lock.lock();
        // A seek during decoding bumped the generation and cleared the queues; pushing this result
        // would queue a stale frame.
        if (generation != generation_) continue; // a newer seek replaced this work
        if (wantVideo) {
            if (frame) {
                frames_.push_back(std::move(*frame));
                frameQueued_.notify_all();
            } else {
                // No frame, whether from the end of the file or from a failed decode or
                // conversion, stops video decoding until the next seek.
                videoEnd_ = true;
            }
            if (target >= 0 && ready_) {
                // The callback runs unlocked, so it can call back into the worker without
                // deadlock.
                lock.unlock();
                ready_();
                lock.lock();
            }
        } else if (wantSound) {
            if (chunk.samples.empty()) {
                soundEnd_ = true;
            } else {
                soundQueued_ += chunk.samples.size();
                sound_.push_back(std::move(chunk));
            }
        }
    }
}

} // namespace lw
