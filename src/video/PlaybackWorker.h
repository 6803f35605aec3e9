#pragma once

// Decodes ahead of playback on its own thread: the frame for the latest
// seek first, then the following frames, each also scaled for the screen,
// and the sound from the same point. The UI thread takes what it needs
// without waiting for the decoder (a bounded wait for a seek result is the
// one exception).

#include "AudioDecoder.h"
#include "FrameConverter.h"
#include "VideoDecoder.h"

#include <QImage>
#include <QSize>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace lw {

// A decoded frame handed to the UI thread.
struct ReadyFrame {
    int ms = 0;
    std::shared_ptr<AVFrame> source; // as stored; for pictures at the video's size
    QImage screen;                   // upright at the screen size asked for; null when none was
    bool seekResult = false;         // the frame on screen at the time last sought
};

class PlaybackWorker {
public:
    // The decoder is opened by the caller (so a refusal happens before any
    // thread starts). audio may be null. ready is called from the worker
    // thread after a seek result is queued.
    PlaybackWorker(std::unique_ptr<VideoDecoder> decoder, std::unique_ptr<AudioDecoder> audio,
                   std::function<void()> ready);
    ~PlaybackWorker();
    PlaybackWorker(const PlaybackWorker&) = delete;
    PlaybackWorker& operator=(const PlaybackWorker&) = delete;

    const VideoInfo& info() const { return info_; }

    // Drops everything queued and finds the frame on screen at ms.
    void seek(int ms);
    void setScreenSize(QSize size);

    // The oldest queued frame, if any.
    std::optional<ReadyFrame> takeFrame();
    // The time of the oldest queued frame; -1 when none is queued.
    int peekFrameMs();
    // True once the last frame has been queued (and not refilled by a seek).
    bool atEnd();
    // Waits at most timeoutMs for a queued frame.
    bool waitForFrame(int timeoutMs);

    // Up to maxSamples interleaved samples of sound from the queue.
    std::vector<int16_t> takeSound(size_t maxSamples, int* firstMs);

private:
    void run();
    ReadyFrame prepare(DecodedFrame frame, bool seekResult, QSize screen);
    bool needsWork() const;
    size_t soundSamples(int ms) const;

    VideoInfo info_;
    std::unique_ptr<VideoDecoder> decoder_;
    std::unique_ptr<AudioDecoder> audio_;
    std::function<void()> ready_;
    FrameConverter screenConverter_{Scaling::Bilinear};

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable frameQueued_;
    std::deque<ReadyFrame> frames_;
    std::deque<AudioChunk> sound_;
    size_t soundOffset_ = 0; // samples of sound_.front() already taken
    size_t soundQueued_ = 0; // samples
    uint64_t generation_ = 0;
    int seekTarget_ = -1;
    bool videoEnd_ = false;
    bool soundEnd_ = false;
    bool quit_ = false;
    QSize screenSize_;
    std::thread thread_;
};

} // namespace lw
