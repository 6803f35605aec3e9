/*
 * Assembles the program in a fixed order: the state and reporter first, then the main window with
 * its player and crop editor, then the side windows, and last the command objects that connect to
 * the controls. Several lambdas made early reach objects built later, and they work because they
 * run only on user action. Closing always goes through requestClose, which hands the close to the
 * event loop and waits until no modal window is open.
 */
#include "Program.h"

#include "AboutWindow.h"
#include "AppCommands.h"
#include "Closing.h"
#include "CropController.h"
#include "CropWiring.h"
#include "ErrorDialog.h"
#include "EventsLogWindow.h"
#include "FfmpegMediaPlayer.h"
#include "RecordingWiring.h"
#include "VideoView.h"
#include "VideoWiring.h"
#include "MainWindow.h"
#include "ProgressWindow.h"
#include "Startup.h"

#include <QApplication>
#include <QTimer>

namespace lw {

namespace {

// Delay between checks while a modal window is still open; closeWhenIdle polls at this rate.
constexpr int kIdleRetryMs = 20;

} // namespace

// Members initialise in declaration order (state_, reporter_, app_), so state_.eventLog exists
// before the reporter binds to it and before app_ stores references to both.
Program::Program(ProgramOptions options, Shell& shell, Dialogs& dialogs, MediaPlayer* player)
    : reporter_(state_.eventLog)
    , app_{state_, reporter_, shell, dialogs, player, options.appDir, options.dataDir, options.arguments,
           options.drawUserId, {}}
{
    // Only a supplied function replaces the event log's own time stamp.
    if (options.timeStamp)
        state_.eventLog.setTimeStamp(options.timeStamp);
    // A close asked for by the reporter goes through requestClose, so it never happens inside the
    // reporting call itself.
    reporter_.setCloseRequest([this] { requestClose(); });
    createMainWindow(options);
    createOtherWindows(shell, dialogs);
}

Program::~Program() = default;

void Program::createMainWindow(const ProgramOptions& options)
{
    MainWindowParts parts = options.parts;
    VideoView* view = nullptr;
    // The lambda writes into the local view, which the FFmpeg player below receives; when a caller
    // gave its own view builder but no player, view stays null.
    if (!app_.player && !parts.videoView)
        parts.videoView = [&view](QWidget* panelB) { return view = new VideoView(panelB); };
    mainWindow_ = std::make_unique<MainWindow>(parts);
    // With no player given, one is made here and owned by ownPlayer_, and app_.player points at it
    // for every part built afterwards.
    if (!app_.player) {
        ownPlayer_ = std::make_unique<FfmpegMediaPlayer>(view);
        app_.player = ownPlayer_.get();
    }
    mainWindow_->setCloseQuery([this] { return formCloseQuery(app_); });
    mainWindow_->setFirstShow([this] { formShow(app_); });
    // eventsLogWindow_ and commands_ do not exist yet; these lambdas dereference them only when
    // the menu item is clicked, after createOtherWindows has run.
    const ThirdMenuActions third{
        [this] { eventsLogWindow_->menuClickEventsLog(); },
        [this] { commands_->switchconverterClick(); },
    };
    formCreate(app_, mainWindow_->ui(), third);
    // crop_ must exist before createCommands, which dereferences it for the video and recording
    // objects.
    crop_ = makeCropController(app_, mainWindow_->ui());
}

void Program::createOtherWindows(Shell& shell, Dialogs& dialogs)
{
    progressWindow_ = new ProgressWindow(mainWindow_.get());
    aboutWindow_ = std::make_unique<AboutWindow>(shell, dialogs, BundledPages{app_.dataDir});
    errorDialog_ = std::make_unique<ErrorDialog>();
    eventsLogWindow_ = std::make_unique<EventsLogWindow>(state_.eventLog);
    // Errors reported before this point reach no dialog; start() calls windowIsUp once the window
    // is shown.
    reporter_.setDialog(errorDialog_.get());
    commands_ = std::make_unique<AppCommands>(app_, *mainWindow_, *aboutWindow_);
    commands_->connectControls();
    createCommands();
}

void Program::createCommands()
{
    MainWindowUi& ui = mainWindow_->ui();
    // Recording counts as running while Timer1 is active; the stop lambda reads recording_ only
    // when called, since recording_ is made at the end of this function.
    const RecordingLink link{[&ui] { return ui.timer1->isActive(); },
                             [this] { recording_->stopConvertButtonClick(); }};
    video_ = std::make_unique<VideoCommands>(app_, ui, *crop_, link);
    video_->connectControls(ui, mainWindow_.get());
    // Made after video_ because it borrows video_'s transport for its Stop.
    recordingWindow_ = std::make_unique<WindowForRecording>(app_, ui, video_->transport(), *crop_, *progressWindow_);
    recording_ = makeRecording(app_, ui, *recordingWindow_);
}

void Program::start()
{
    mainWindow_->centreOnScreen();
    mainWindow_->show();
    reporter_.windowIsUp();
}

void Program::requestClose()
{
    // A zero-delay single shot runs after the current command returns to the event loop; tying it
    // to the main window drops it if that window is gone.
    QTimer::singleShot(0, mainWindow_.get(), [this] { closeWhenIdle(); });
}

void Program::closeWhenIdle()
{
    // While any modal window is up, the check is posted again every kIdleRetryMs until none
    // remains.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(kIdleRetryMs, mainWindow_.get(), [this] { closeWhenIdle(); });
        return;
    }
    mainWindow_->close();
}

} // namespace lw
