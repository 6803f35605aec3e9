#pragma once

// The media player on FFmpeg. A worker thread decodes ahead; the UI thread
// shows each frame when the playback clock reaches it, feeds the sound
// device from the same clock, and answers every query from what is on
// screen. The picture goes to a VideoView when one is given.

#include "FrameConverter.h"
#include "MediaPlayer.h"
#include "PlaybackWorker.h"
#include "SoundSync.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace lw {

class AudioOutput;
class VideoView;

class FfmpegMediaPlayer : public QObject, public MediaPlayer {
    Q_OBJECT
public:
    explicit FfmpegMediaPlayer(VideoView* view = nullptr, QObject* parent = nullptr);
    ~FfmpegMediaPlayer() override;

    // On failure the player stays as it was: a video that was open stays open.
    bool open(const QString& path, QString* error) override;
    QString filenameOrUrl() const override { return file_; }
    int durationMs() const override { return info_.durationMs; }
    int videoWidth() const override { return info_.width; }
    int videoHeight() const override { return info_.height; }

    void play() override;
    void pause() override;
    void stop() override;
    void close() override;

    int positionGetTime() const override;
    void positionSetTime(int ms) override;
    // Waits (briefly, at most two seconds) for a seek still being decoded,
    // so the picture always belongs to the position just set.
    QImage frameGetCurrent() override;

    // Playing and not held at the end of the video.
    bool isPlaying() const { return state_ == State::Playing && !ended_; }
    bool hasSound() const;

    // Frames put on screen while playing, frames decoded in time but passed
    // over because a later one was already due, and sound samples (one per
    // channel) handed to the device.
    struct Counters {
        int framesShown = 0;
        int framesDropped = 0;
        long long soundSamples = 0;
        int soundOffsetMs = 0; // picture clock minus the sound heard, last seen
    };
    Counters counters() const { return counters_; }
    void resetCounters() { counters_ = {}; }

signals:
    void frameShown(int ms);

private:
    enum class State { Stopped, Paused, Playing };

    void tick();
    void takeSeekResult();
    void show(ReadyFrame frame);
    void startClock();
    void feedSound();
    void correctSound(int nowMs);
    void writeSound(std::vector<int16_t> samples);
    void reachEnd();
    void updateScreenSize();

    QPointer<VideoView> view_;
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<PlaybackWorker> worker_;
    QString file_;
    VideoInfo info_;
    State state_ = State::Stopped;
    int positionMs_ = 0;
    bool seekPending_ = false;
    bool ended_ = false; // played to the end: the clock stands at the duration
    std::optional<ReadyFrame> shown_;
    QImage grabbed_; // shown_ at the video's size, made on first request
    FrameConverter grabConverter_;
    QTimer timer_;
    QElapsedTimer clock_;
    int clockBaseMs_ = 0;
    bool soundSynced_ = false; // the sound from before the position has been cut
    SoundSync soundSync_;
    int64_t soundWritten_ = 0;    // samples since the clock started
    int64_t soundToDrop_ = 0;     // samples
    int64_t silenceToWrite_ = 0;  // samples
    Counters counters_;
};

} // namespace lw
