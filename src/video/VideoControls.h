#pragma once

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QWidget;

namespace lw {

class Dialogs;
class ErrorReporter;
class EventLog;
class MediaPlayer;

// The main window's controls that opening, the transport and the clip
// commands read and change. The window owns them.
struct VideoControls {
    QWidget* panelB = nullptr;
    QWidget* gettingStartedPanel = nullptr;
    QSlider* videoTrackBar = nullptr;
    QLabel* labelStatus = nullptr;
    QLineEdit* timeStart = nullptr;
    QLineEdit* timeEnd = nullptr;
    QPushButton* playButton = nullptr;
    QPushButton* pauseButton = nullptr;
    QPushButton* playtrimmedbutton = nullptr;
    QPushButton* stopConvertButton = nullptr; // shown while a recording runs
};

// The program's services these commands use.
struct VideoSeams {
    EventLog& log;
    ErrorReporter& errors;
    Dialogs& dialogs;
    MediaPlayer& player;
};

bool videoOpen(const MediaPlayer& player);

} // namespace lw
