/*
 * Adapts the main window to the recording controller. WindowForRecording answers the controller's
 * questions from the program state and the Output GIF controls, and carries out its UI steps on
 * the status label, the stop button, the crop overlay and the progress window. makeRecording
 * bundles the player, log, reporter, dialogs, save-dialog state, document, work folder and Timer1
 * into the controller's seams, then routes the convert, preview and save buttons, their menu items
 * and the three output settings to it. Every accessor reads the live value at call time; nothing
 * is cached.
 */
#include "RecordingWiring.h"

#include "AppContext.h"
#include "CropController.h"
#include "CropField.h"
#include "GifAssembly.h"
#include "MainWindowUi.h"
#include "ProgramState.h"
#include "ProgressWindow.h"
#include "SpecialFolders.h"
#include "TransportController.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace lw {

WindowForRecording::WindowForRecording(AppContext& app, MainWindowUi& ui, TransportController& transport,
                                       CropController& crop, ProgressWindow& progress)
    : app_(app), ui_(ui), transport_(transport), crop_(crop), progress_(progress)
{
}

bool WindowForRecording::stepInProgress() const { return app_.state.transport.stepInProgress; }
int WindowForRecording::clipStartMs() const { return app_.state.clip.clipStartMs; }
int WindowForRecording::clipEndMs() const { return app_.state.clip.clipEndMs; }

CropFields WindowForRecording::cropFields() const
{
    // Brace order is left, top, width, height, matching the order of the CropFields members.
    return {ui_.edLeft->value(), ui_.edTop->value(), ui_.edWidth->value(), ui_.edHeight->value()};
}

int WindowForRecording::frameRate() const { return ui_.bsSkinSpinEdit1->value(); }
QString WindowForRecording::sizeText() const { return ui_.spSkinComboBox2->currentText(); }
bool WindowForRecording::alternate() const { return ui_.spSkinCheckRadioBox3->isChecked(); }
int WindowForRecording::videoWidth() const { return app_.state.source.videoWidth; }
int WindowForRecording::videoHeight() const { return app_.state.source.videoHeight; }
int WindowForRecording::playState() const { return app_.state.transport.playState; }

void WindowForRecording::setPlayState(int state)
{
    // The field is 8 bits wide, so only values from 0 to 255 are stored unchanged.
    app_.state.transport.playState = static_cast<std::uint8_t>(state);
}

void WindowForRecording::setStatus(const QString& text, const QColor& colour)
{
    // Only the WindowText role of the label's palette changes, so the status colour stays while
    // other palette roles keep their values.
    QPalette palette = ui_.labelStatus->palette();
    palette.setColor(QPalette::WindowText, colour);
    ui_.labelStatus->setPalette(palette);
    ui_.labelStatus->setText(text);
}

void WindowForRecording::enterRecording()
{
    // raise puts Stop above any sibling that shares its place, so it is the button that receives
    // the click.
    ui_.stopConvertButton->show();
    ui_.stopConvertButton->raise();
    setStatus(QStringLiteral("Status: Converting..."), Qt::red);
    app_.state.clip.clipEndWatch = true;
    // Clears Play's pressed look, since recording plays the clip on its own.
    ui_.playButton->setDown(false);
    // The crop overlay is hidden for the whole recording; leaveRecording shows it again.
    crop_.setCropAreaVisible(false);
}

void WindowForRecording::transportStop() { transport_.stopButtonClick(); }

void WindowForRecording::leaveRecording()
{
    // Reverses enterRecording's status text, Stop button and overlay; clipEndWatch is left as it
    // is.
    setStatus(QStringLiteral("Status: Conversion done"), Qt::black);
    ui_.stopConvertButton->hide();
    crop_.setCropAreaVisible(true);
}

void WindowForRecording::showProgress()
{
    // The gauge is reset before showing, so a previous run's value never appears.
    progress_.gauge()->setValue(0);
    progress_.show();
    // The assembly holds the UI thread; the window must be drawn before it.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WindowForRecording::setGauge(int value)
{
    progress_.gauge()->setValue(value);
    // repaint draws at once instead of scheduling a paint, because the event loop does not run
    // while the assembly holds the thread.
    progress_.gauge()->repaint();
}

void WindowForRecording::closeProgress() { progress_.hide(); }

namespace {

// Every connection uses the controller as its context object, so Qt drops it when the controller
// is destroyed. Each button and its menu item call the same handler.
void connectRecording(MainWindowUi& ui, RecordingController* r)
{
    QObject::connect(ui.startConvertButton, &QPushButton::clicked, r, [r] { r->startConvertButtonClick(); });
    QObject::connect(ui.startConverting1, &QAction::triggered, r, [r] { r->startConvertButtonClick(); });
    QObject::connect(ui.stopConvertButton, &QPushButton::clicked, r, [r] { r->stopConvertButtonClick(); });
    QObject::connect(ui.previewButton, &QPushButton::clicked, r, [r] { r->previewButtonClick(); });
    QObject::connect(ui.previewresult1, &QAction::triggered, r, [r] { r->previewButtonClick(); });
    QObject::connect(ui.saveButton, &QPushButton::clicked, r, [r] { r->saveButtonClick(); });
    QObject::connect(ui.saveresult1, &QAction::triggered, r, [r] { r->saveButtonClick(); });
    // valueChanged and currentTextChanged also fire on changes made from code, not only on user
    // edits.
    QObject::connect(ui.bsSkinSpinEdit1, &QSpinBox::valueChanged, r, [r] { r->bsSkinSpinEdit1Change(); });
    // clicked fires only on user clicks, so setting the box's state from code does not call the
    // handler.
    QObject::connect(ui.spSkinCheckRadioBox3, &QCheckBox::clicked, r, [r] { r->spSkinCheckRadioBox3Click(); });
    QObject::connect(ui.spSkinComboBox2, &QComboBox::currentTextChanged, r, [r] { r->spSkinComboBox2Change(); });
}

} // namespace

std::unique_ptr<RecordingController> makeRecording(AppContext& app, MainWindowUi& ui, RecordingWindow& window)
{
    // The AppData lambda looks the folder up each time it is called, reporting any failure through
    // the program's reporter.
    RecordingController::Seams seams{
        window,
        *app.player,
        app.state.eventLog,
        app.reporter,
        app.dialogs,
        app.shell,
        app.state.dlgSave,
        [&app] { return getSpecialFolder(SpecialFolder::AppData, app.reporter); },
        encoderFrameAdder(),
        app.state.avatarGif,
        app.state.workDir,
        *ui.timer1,
    };
    auto recording = std::make_unique<RecordingController>(std::move(seams));
    // Controls are wired only after the controller exists, since each connection needs it as
    // receiver.
    connectRecording(ui, recording.get());
    return recording;
}

} // namespace lw
