#include "AudioOutput.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

namespace lw {

AudioOutput::AudioOutput()
{
    if (QMediaDevices::audioOutputs().isEmpty()) return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    format_.setSampleRate(48000);
    format_.setChannelCount(2);
    format_.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format_)) {
        format_ = device.preferredFormat();
        format_.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format_)) return;
    }
    sink_ = std::make_unique<QAudioSink>(device, format_);
    available_ = true;
}

AudioOutput::~AudioOutput() { stop(); }

void AudioOutput::start()
{
    if (!available_ || device_) return;
    // A quarter second ahead: enough against hiccups, short enough that a
    // correction of the sync is heard soon.
    sink_->setBufferSize(qsizetype(format_.bytesForDuration(250000)));
    device_ = sink_->start();
    // No server behind the device: play on without sound from now on.
    if (!device_) available_ = false;
}

void AudioOutput::stop()
{
    if (!device_) return;
    sink_->stop();
    device_ = nullptr;
}

size_t AudioOutput::room() const
{
    if (!device_) return 0;
    return size_t(sink_->bytesFree()) / sizeof(int16_t);
}

int64_t AudioOutput::playedUs() const { return device_ ? sink_->processedUSecs() : 0; }

void AudioOutput::write(const std::vector<int16_t>& samples)
{
    if (!device_ || samples.empty()) return;
    device_->write(reinterpret_cast<const char*>(samples.data()), qint64(samples.size() * sizeof(int16_t)));
}

} // namespace lw
