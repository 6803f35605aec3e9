#pragma once

#include <QString>

namespace lw {

// The crop fields as the user left them (edLeft, edTop, edWidth, edHeight).
struct CropFields {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// What the recording reads from the main window and does to it. The main
// window implements it over its controls and program state; tests fake it.
class RecordingWindow {
public:
    virtual ~RecordingWindow() = default;

    virtual bool stepInProgress() const = 0;
    virtual int clipStartMs() const = 0;
    virtual int clipEndMs() const = 0;
    virtual CropFields cropFields() const = 0;
    virtual int frameRate() const = 0;       // bsSkinSpinEdit1
    virtual QString sizeText() const = 0;    // spSkinComboBox2, as typed
    virtual bool alternate() const = 0;      // spSkinCheckRadioBox3
    virtual int videoWidth() const = 0;
    virtual int videoHeight() const = 0;
    virtual int playState() const = 0;
    virtual void setPlayState(int state) = 0;

    // A recording begins: Stop shown over Start, status "Status: Converting..."
    // in red, the clip-end watch set, Play released, crop overlay hidden.
    virtual void enterRecording() = 0;
    // The transport's own Stop command (stops, rewinds, logs, sets its status).
    virtual void transportStop() = 0;
    // The recording is over: status "Status: Conversion done" in black, Stop
    // hidden, crop overlay shown.
    virtual void leaveRecording() = 0;

    // The progress window: shown (and painted) before the assembly, its
    // gauge 0 to 100, closed when the result is written.
    virtual void showProgress() = 0;
    virtual void setGauge(int value) = 0;
    virtual void closeProgress() = 0;
};

} // namespace lw
