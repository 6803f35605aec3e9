#pragma once

#include "AppContext.h"
#include "ErrorReporter.h"
#include "EventLog.h"
#include "MainWindowUi.h"
#include "ProgramState.h"

#include <QStringList>

#include <memory>

namespace lw {

class AboutWindow;
class AppCommands;
class CropController;
class FfmpegMediaPlayer;
class RecordingController;
class VideoCommands;
class WindowForRecording;
class Dialogs;
class ErrorDialog;
class EventsLogWindow;
class MainWindow;
class MediaPlayer;
class ProgressWindow;
class Shell;

struct ProgramOptions {
    QStringList arguments;        // command line without the program name
    QString appDir;               // where Switch Converter looks for its program
    QString dataDir;              // loopwright-data
    MainWindowParts parts;
    std::function<int()> drawUserId; // empty: drawn from the clock
    TimeStampFn timeStamp;           // empty: the system locale's time of day
};

// The running program: its state and its windows, created in start-up order.
// Construction runs everything up to showing the main window.
class Program {
public:
    // Without a player the program plays on FFmpeg into a VideoView in PanelB.
    Program(ProgramOptions options, Shell& shell, Dialogs& dialogs, MediaPlayer* player = nullptr);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Shows the main window, then any error reported before it was up.
    void start();

    // Closes the main window once the command that asked has returned and no
    // modal window is up, so nothing still running sees a half-closed program.
    void requestClose();

    ProgramState& state() { return state_; }
    AppContext& context() { return app_; }
    ErrorReporter& reporter() { return reporter_; }
    MainWindow& mainWindow() { return *mainWindow_; }
    AppCommands& commands() { return *commands_; }
    ProgressWindow& progressWindow() { return *progressWindow_; }
    AboutWindow& aboutWindow() { return *aboutWindow_; }
    ErrorDialog& errorDialog() { return *errorDialog_; }
    EventsLogWindow& eventsLogWindow() { return *eventsLogWindow_; }
    // The crop editor; opening a video shows its overlay and resets it.
    CropController& crop() { return *crop_; }
    VideoCommands& video() { return *video_; }
    RecordingController& recording() { return *recording_; }
    MediaPlayer& player() { return *app_.player; }

private:
    void createMainWindow(const ProgramOptions& options);
    void createOtherWindows(Shell& shell, Dialogs& dialogs);
    void closeWhenIdle();
    void createCommands();

    ProgramState state_;
    ErrorReporter reporter_;
    AppContext app_;
    std::unique_ptr<MainWindow> mainWindow_;
    ProgressWindow* progressWindow_ = nullptr; // child of the main window
    std::unique_ptr<AboutWindow> aboutWindow_;
    std::unique_ptr<ErrorDialog> errorDialog_;
    std::unique_ptr<EventsLogWindow> eventsLogWindow_;
    std::unique_ptr<AppCommands> commands_;
    std::unique_ptr<FfmpegMediaPlayer> ownPlayer_; // when none was given
    std::unique_ptr<CropController> crop_;
    std::unique_ptr<VideoCommands> video_;
    std::unique_ptr<WindowForRecording> recordingWindow_;
    std::unique_ptr<RecordingController> recording_;
};

} // namespace lw
