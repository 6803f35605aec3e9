#pragma once

#include "ClipController.h"
#include "OpenController.h"
#include "TransportController.h"

class QObject;

namespace lw {

class CropController;
struct AppContext;
struct MainWindowUi;

// Opening, the transport and the clip commands on the window's controls,
// with the program's log, error report, dialogs and player behind them.
class VideoCommands {
public:
    VideoCommands(AppContext& app, MainWindowUi& ui, CropController& crop, RecordingLink recording);

    // Wires the buttons, menu items, slider, time fields and Timer3.
    void connectControls(MainWindowUi& ui, QObject* receiver);

    TransportController& transport() { return transport_; }
    ClipController& clip() { return clip_; }
    OpenController& open() { return open_; }

private:
    TransportController transport_;
    ClipController clip_;
    OpenController open_;
};

// Why the player could not show the file at path; empty when it can.
QString videoRefusal(const QString& path);

} // namespace lw
