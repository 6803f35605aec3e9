#pragma once

#include "RecordingController.h"
#include "RecordingWindow.h"

#include <memory>

namespace lw {

class CropController;
class ProgressWindow;
class TransportController;
struct AppContext;
struct MainWindowUi;

// The recording's view of the main window: its controls, the program
// state, the transport's Stop, the crop overlay and the progress window.
class WindowForRecording final : public RecordingWindow {
public:
    WindowForRecording(AppContext& app, MainWindowUi& ui, TransportController& transport, CropController& crop,
                       ProgressWindow& progress);

    bool stepInProgress() const override;
    int clipStartMs() const override;
    int clipEndMs() const override;
    CropFields cropFields() const override;
    int frameRate() const override;
    QString sizeText() const override;
    bool alternate() const override;
    int videoWidth() const override;
    int videoHeight() const override;
    int playState() const override;
    void setPlayState(int state) override;

    void enterRecording() override;
    void transportStop() override;
    void leaveRecording() override;

    void showProgress() override;
    void setGauge(int value) override;
    void closeProgress() override;

private:
    void setStatus(const QString& text, const QColor& colour);

    AppContext& app_;
    MainWindowUi& ui_;
    TransportController& transport_;
    CropController& crop_;
    ProgressWindow& progress_;
};

// The recording controller on the program's player, seams, document,
// work folder and Timer1, with its buttons, menu items and settings wired.
std::unique_ptr<RecordingController> makeRecording(AppContext& app, MainWindowUi& ui, RecordingWindow& window);

} // namespace lw
