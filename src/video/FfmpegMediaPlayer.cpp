/*
 * Plays a video through a PlaybackWorker that decodes ahead, driven on this object's thread by a 4
 * ms precise timer. open builds the new decoders before closing the current video, so a decoder
 * that fails to open leaves the old one open. Each seek sets seekPending_; takeSeekResult clears
 * it once the first frame at the new position arrives, and only then does the playback clock
 * start. Each tick shows the latest frame the clock has reached and counts the ones passed over.
 * It then feeds the sound device, correcting its drift against the same clock, and holds at the
 * end of the video.
 */
#include "FfmpegMediaPlayer.h"

#include "AudioOutput.h"
#include "VideoError.h"
#include "VideoView.h"

#include <QFile>

#include <algorithm>
#include <climits>

namespace lw {

namespace {
// Interval of the timer that drives tick, and the longest frameGetCurrent waits for a pending
// seek.
constexpr int kTickMs = 4;
constexpr int kSeekWaitMs = 2000;
} // namespace

FfmpegMediaPlayer::FfmpegMediaPlayer(VideoView* view, QObject* parent) : QObject(parent), view_(view)
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &FfmpegMediaPlayer::tick);
    // The worker's screen size follows each resize of the view.
    if (view) connect(view, &VideoView::resized, this, &FfmpegMediaPlayer::updateScreenSize);
}

FfmpegMediaPlayer::~FfmpegMediaPlayer() { close(); }

bool FfmpegMediaPlayer::open(const QString& path, QString* error)
{
    const std::string name = QFile::encodeName(path).toStdString();
    std::unique_ptr<VideoDecoder> decoder;
    try {
        decoder = std::make_unique<VideoDecoder>(name);
    } catch (const std::exception& e) {
        if (error) *error = QString::fromUtf8(e.what());
        return false;
    }
    // The old video is closed only after the new decoder has opened.
    close();
    // The sound device is created once and kept across videos.
    if (!audio_) audio_ = std::make_unique<AudioOutput>();
    std::unique_ptr<AudioDecoder> sound;
    if (decoder->info().hasAudio && audio_->available()) {
        try {
            sound = std::make_unique<AudioDecoder>(name, audio_->sampleRate(), audio_->channels());
        } catch (const std::exception&) {
            // A sound track we cannot decode: the picture plays without it.
        }
    }
    info_ = decoder->info();
    file_ = path;
    // A queued call runs takeSeekResult on this object's thread, whatever thread the worker calls
    // back from.
    worker_ = std::make_unique<PlaybackWorker>(std::move(decoder), std::move(sound), [this] {
        QMetaObject::invokeMethod(this, &FfmpegMediaPlayer::takeSeekResult, Qt::QueuedConnection);
    });
    if (view_) view_->setVideoSize(info_.width, info_.height);
    updateScreenSize();
    // Seeking to 0 sets seekPending_, so the first picture appears when the worker has decoded it.
    positionSetTime(0);
    return true;
}

void FfmpegMediaPlayer::close()
{
    timer_.stop();
    if (audio_) audio_->stop();
    worker_.reset();
    file_.clear();
    info_ = {};
    state_ = State::Stopped;
    positionMs_ = 0;
    seekPending_ = false;
    ended_ = false;
    shown_.reset();
    grabbed_ = QImage();
    if (view_) view_->clear();
}

bool FfmpegMediaPlayer::hasSound() const { return audio_ && audio_->available(); }

void FfmpegMediaPlayer::updateScreenSize()
{
    if (!worker_ || !view_) return;
    const ViewPlacement p = view_->placement();
    // An empty placement gives the worker an empty size.
    worker_->setScreenSize(QSize(p.viewWidth, p.viewHeight).isEmpty() ? QSize() : view_->size());
}

void FfmpegMediaPlayer::play()
{
    if (!worker_ || state_ == State::Playing) return;
    state_ = State::Playing;
    // The device has dropped what it held at the pause: seek both streams
    // again so sound and picture restart together.
    if (hasSound() && !seekPending_) positionSetTime(positionMs_);
    // With a seek still pending, the clock is started later by takeSeekResult, when the picture
    // arrives.
    if (!seekPending_) startClock();
    // The timer runs even while waiting, so tick keeps polling for the seek result.
    timer_.start();
}

void FfmpegMediaPlayer::pause()
{
    if (!worker_) return;
    // A stopped player stays Stopped; only a playing one becomes Paused.
    if (state_ == State::Playing) state_ = State::Paused;
    ended_ = false;
    timer_.stop();
    if (audio_) audio_->stop();
}

void FfmpegMediaPlayer::stop()
{
    if (!worker_) return;
    pause();
    state_ = State::Stopped;
}

int FfmpegMediaPlayer::positionGetTime() const { return worker_ ? positionMs_ : 0; }

void FfmpegMediaPlayer::positionSetTime(int ms)
{
    if (!worker_) return;
    // A file that does not tell its duration can still be sought anywhere.
    positionMs_ = std::clamp(ms, 0, info_.durationMs > 0 ? info_.durationMs : INT_MAX);
    seekPending_ = true;
    // Sound queued for the old position is dropped along with the seek.
    if (audio_) audio_->stop();
    worker_->seek(positionMs_);
    // Playback that ran to the end goes on from the new position, as it
    // would from anywhere else; a clip that ends with the video loops so.
    if (ended_) {
        ended_ = false;
        timer_.start();
    }
}

QImage FfmpegMediaPlayer::frameGetCurrent()
{
    // Blocks for up to kSeekWaitMs for the seek's frame; if none comes, the previous frame is
    // returned.
    if (seekPending_ && worker_ && worker_->waitForFrame(kSeekWaitMs)) takeSeekResult();
    if (!shown_) return QImage();
    // grabbed_ is cached until show clears it for the next frame.
    if (grabbed_.isNull()) {
        grabbed_ = QImage(info_.width, info_.height, QImage::Format_RGB32);
        try {
            grabConverter_.convert(*shown_->source, info_.quarterTurns, {0, 0, info_.width, info_.height},
                                   info_.width, info_.height, grabbed_.bits(), int(grabbed_.bytesPerLine()),
                                   PixelLayout::Bgra32);
        } catch (const VideoError&) {
            // A failed conversion leaves grabbed_ null, so the next call tries again.
            grabbed_ = QImage();
        }
    }
    return grabbed_;
}

void FfmpegMediaPlayer::takeSeekResult()
{
    if (!seekPending_ || !worker_) return;
    std::optional<ReadyFrame> frame = worker_->takeFrame();
    if (!frame) {
        if (!worker_->atEnd()) return; // still decoding; the worker calls again
        seekPending_ = false;          // nothing decodes there: keep the old picture
        return;
    }
    seekPending_ = false;
    show(std::move(*frame));
    // The clock starts at positionMs_, the seek target, not at the ms of the frame just shown.
    if (state_ == State::Playing) startClock();
}

void FfmpegMediaPlayer::show(ReadyFrame frame)
{
    if (view_) view_->setPicture(frame.screen);
    const int ms = frame.ms;
    shown_ = std::move(frame);
    grabbed_ = QImage();
    emit frameShown(ms);
}

void FfmpegMediaPlayer::startClock()
{
    // The playback time is clockBaseMs_ plus the time elapsed on clock_.
    clockBaseMs_ = positionMs_;
    clock_.start();
    soundSynced_ = false;
    // Sound bookkeeping restarts with the clock, so the sound is cut again to the new position.
    soundWritten_ = soundToDrop_ = silenceToWrite_ = 0;
    soundSync_.start(positionMs_);
    if (hasSound()) audio_->start();
}

void FfmpegMediaPlayer::tick()
{
    if (state_ != State::Playing || !worker_) return;
    if (seekPending_) {
        takeSeekResult();
        if (seekPending_) return; // the clock waits for the picture
    }
    const int now = clockBaseMs_ + int(clock_.elapsed());
    std::optional<ReadyFrame> due;
    // Takes every frame whose time has come, and shows only the last. With now at 1000 and frames
    // ready at 960, 980 and 1000, the frame at 1000 is shown and two are counted as dropped. A
    // negative peek ends the loop.
    for (int ms = worker_->peekFrameMs(); ms >= 0 && ms <= now; ms = worker_->peekFrameMs()) {
        if (due) ++counters_.framesDropped;
        due = worker_->takeFrame();
    }
    if (due) {
        ++counters_.framesShown;
        // The position never moves backwards while playing.
        positionMs_ = std::max(positionMs_, due->ms);
        show(std::move(*due));
    }
    feedSound();
    // The end is reached only when the worker has nothing left and the clock has passed the
    // duration.
    if (worker_->atEnd() && now >= info_.durationMs) reachEnd();
}

void FfmpegMediaPlayer::reachEnd()
{
    positionMs_ = std::max(positionMs_, info_.durationMs);
    ended_ = true;
    timer_.stop();
    if (audio_) audio_->stop();
}

void FfmpegMediaPlayer::feedSound()
{
    // Sound is fed only while the device is running, so nothing is fed after a pause or before
    // startClock.
    if (!audio_ || !audio_->running()) return;
    correctSound(clockBaseMs_ + int(clock_.elapsed()));
    for (size_t room = audio_->room(); room > 0; room = audio_->room()) {
        // Silence owed by a correction is written before any decoded sound.
        if (silenceToWrite_ > 0) {
            const size_t n = std::min<size_t>(room, size_t(silenceToWrite_));
            silenceToWrite_ -= int64_t(n);
            writeSound(std::vector<int16_t>(n, 0));
            continue;
        }
        int firstMs = 0;
        std::vector<int16_t> samples = worker_->takeSound(room, &firstMs);
        if (samples.empty()) return;
        int64_t cut = 0;
        if (!soundSynced_) {
            // Sound decoded from the packet before the seek point: drop what
            // lies before the picture's position.
            cut = int64_t(clockBaseMs_ - firstMs) * audio_->sampleRate() / 1000 * audio_->channels();
            if (cut < int64_t(samples.size())) soundSynced_ = true;
        } else {
            cut = soundToDrop_;
        }
        cut = std::clamp<int64_t>(cut, 0, int64_t(samples.size()));
        // soundToDrop_ counts down by what was cut from this chunk.
        if (soundSynced_) soundToDrop_ -= std::min(soundToDrop_, cut);
        samples.erase(samples.begin(), samples.begin() + cut);
        writeSound(std::move(samples));
    }
}

void FfmpegMediaPlayer::correctSound(int nowMs)
{
    // One correction at a time: the last one must be written before the next is measured.
    if (!soundSynced_ || soundToDrop_ > 0 || silenceToWrite_ > 0) return;
    const int64_t perSecond = int64_t(audio_->sampleRate()) * audio_->channels();
    // Samples across all channels to microseconds: at 48000 Hz stereo, 96000 samples are 1000000
    // us.
    const int64_t writtenUs = soundWritten_ * 1000000 / perSecond;
    const int fixMs = soundSync_.correction(nowMs, audio_->playedUs(), writtenUs);
    counters_.soundOffsetMs = soundSync_.lastOffsetMs();
    // Rounded down to a multiple of the channel count, so a cut or a gap never splits one
    // instant's samples across channels.
    const int64_t samples = int64_t(std::abs(fixMs)) * perSecond / 1000 / audio_->channels() * audio_->channels();
    // A positive correction drops that much sound ahead; a negative one inserts silence.
    if (fixMs > 0) soundToDrop_ += samples;
    if (fixMs < 0) silenceToWrite_ += samples;
}

void FfmpegMediaPlayer::writeSound(std::vector<int16_t> samples)
{
    if (samples.empty()) return;
    audio_->write(samples);
    // soundWritten_ counts samples of all channels together, since the clock started.
    soundWritten_ += int64_t(samples.size());
    counters_.soundSamples += (long long)samples.size();
}

} // namespace lw
