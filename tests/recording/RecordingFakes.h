/*
 * Test doubles for the recording controller. FakePlayer stands in for MediaPlayer and FakeWindow
 * for RecordingWindow: each answers queries from public fields that a test sets beforehand, and
 * records what the controller did in other public fields (calls, gauges, counters) for the test to
 * inspect afterwards. PlainFrameAdder hands out a FrameAdder callback that appends one
 * whole-picture, two-colour frame to the GifDocument for each picture it receives, and it can be
 * made to throw on a chosen call.
 */
#pragma once

// A media player and a main window that remember what the recording did to
// them, for the recording controller's tests.

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

#include <memory>
#include <stdexcept>

#include "GifAssembly.h"
#include "GifDocument.h"
#include "MediaPlayer.h"
#include "RecordingWindow.h"

namespace lw::test {

class FakePlayer final : public MediaPlayer {
public:
    // Every path opens successfully, and the error-text pointer is never written, so these fakes
    // cannot simulate a failed open.
    bool open(const QString& path, QString*) override
    {
        file = path;
        return true;
    }
    QString filenameOrUrl() const override { return file; }
    // The duration is a fixed 10 seconds, whatever file is open.
    int durationMs() const override { return 10000; }
    // The video size follows the picture, so a null QImage reports 0x0.
    int videoWidth() const override { return picture.width(); }
    int videoHeight() const override { return picture.height(); }
    void play() override { calls.push_back("play"); }
    void pause() override { calls.push_back("pause"); }
    void stop() override { calls.push_back("stop"); }
    // close only forgets the file and logs nothing, so calls holds only play, pause, stop and seek
    // entries.
    void close() override { file.clear(); }
    int positionGetTime() const override { return position; }
    void positionSetTime(int ms) override
    {
        position = ms;
        // A seek is logged together with its target, so positionSetTime(1500) adds "seek 1500" and
        // tests can check where seeks fall among the transport calls.
        calls.push_back("seek " + std::to_string(ms));
    }
    QImage frameGetCurrent() override
    {
        // The hook runs before the picture is returned, so a test can change player or window
        // fields in the middle of a grab, as re-entrant ticks from a modal dialog would.
        if (onGrab)
            onGrab();
        return picture;
    }

    QString file;
    QImage picture;
    int position = 0;
    std::vector<std::string> calls;
    std::function<void()> onGrab; // runs inside a grab, as a modal dialog's ticks would
};

class FakeWindow final : public RecordingWindow {
public:
    bool stepInProgress() const override { return step; }
    int clipStartMs() const override { return clipStart; }
    int clipEndMs() const override { return clipEnd; }
    CropFields cropFields() const override { return crop; }
    int frameRate() const override { return fps; }
    QString sizeText() const override { return size; }
    bool alternate() const override { return alternation; }
    int videoWidth() const override { return videoW; }
    int videoHeight() const override { return videoH; }
    int playState() const override { return play; }
    void setPlayState(int state) override { play = state; }
    void enterRecording() override
    {
        recording = true;
        ++entered;
    }
    void transportStop() override
    {
        // This is the only fake method that forces play to 2; otherwise play changes only through
        // setPlayState or its initial value.
        play = 2;
        ++transportStops;
    }
    void leaveRecording() override { recording = false; }
    void showProgress() override { progressShown = true; }
    // Every gauge value is kept in arrival order, so tests can check the whole sequence of
    // progress steps.
    void setGauge(int value) override { gauges.push_back(value); }
    void closeProgress() override { progressShown = false; }

    // The defaults describe a 1000 to 3000 ms clip at 10 fps, with crop {40, 60, 200, 100}, size
    // text "100*100" and a 640x480 video.
    bool step = false;
    int clipStart = 1000;
    int clipEnd = 3000;
    CropFields crop{40, 60, 200, 100};
    int fps = 10;
    QString size = "100*100";
    bool alternation = false;
    int videoW = 640;
    int videoH = 480;
    int play = 0;
    bool recording = false;
    int entered = 0;
    int transportStops = 0;
    bool progressShown = false;
    std::vector<int> gauges;
};

// Stands in for the encoder's frame import: one two-colour frame per picture,
// remembering the grey level in the middle of each picture it got.
struct PlainFrameAdder {
    std::vector<int> centreGreys;
    // calls starts at 0 and only grows, so the default of -1 never matches and no call throws.
    int failOn = -1;
    int calls = 0;

    FrameAdder adder()
    {
        // The lambda captures this, so the PlainFrameAdder must outlive the returned FrameAdder.
        // The colour, int and bool arguments are ignored.
        return [this](GifDocument& doc, const Bitmap& picture, std::optional<ColorValue>, int, bool) {
            // calls is incremented even when this call throws, so failOn = 0 makes the first call
            // fail. A failing call adds no grey and no frame.
            if (calls++ == failOn)
                throw std::runtime_error("refused");
            // Only the red channel of the centre pixel is recorded. For a 4x4 picture that is
            // pixel (2, 2).
            centreGreys.push_back(picture.pixelColor(picture.width() / 2, picture.height() / 2).red);
            auto frame = std::make_unique<GifFrame>(&doc);
            frame->setBounds(0, 0, picture.width(), picture.height());
            // The palette is always black and white, whatever the picture holds; only the bounds
            // depend on the picture.
            frame->colorMap().add(ColorValue{0x000000});
            frame->colorMap().add(ColorValue{0xFFFFFF});
            doc.addFrame(std::move(frame));
        };
    }
};

} // namespace lw::test
