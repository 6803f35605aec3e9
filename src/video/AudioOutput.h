#pragma once

// The sound device in push mode: 16-bit interleaved samples written as room
// frees up. Without a device (no outputs, or a sink that will not start)
// everything here quietly does nothing.

#include <QAudioFormat>

#include <cstdint>
#include <memory>
#include <vector>

class QAudioSink;
class QIODevice;

namespace lw {

class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();

    bool available() const { return available_; }
    int sampleRate() const { return format_.sampleRate(); }
    int channels() const { return format_.channelCount(); }

    void start();
    void stop();
    bool running() const { return device_ != nullptr; }
    // Interleaved samples the device takes now without blocking.
    size_t room() const;
    void write(const std::vector<int16_t>& samples);
    // Microseconds of sound the device has played since start().
    int64_t playedUs() const;

private:
    QAudioFormat format_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* device_ = nullptr; // owned by sink_
    bool available_ = false;
};

} // namespace lw
