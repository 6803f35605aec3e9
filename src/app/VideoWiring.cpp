/*
 * Links the window's video controls to three controllers that share the program state, the event
 * log, the error reporter, the dialogs and the player. The constructor builds the transport first,
 * then the clip controller on top of it, then the open controller on top of the clip.
 * connectControls sends each button, menu item, slider, timer and time field to one controller
 * method. videoRefusal checks a file by trying to open a decoder for it.
 */
#include "VideoWiring.h"

#include "AppContext.h"
#include "CropController.h"
#include "MainWindowUi.h"
#include "ProgramState.h"
#include "VideoDecoder.h"

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <exception>
#include <functional>

namespace lw {

namespace {

VideoControls videoControls(const MainWindowUi& ui)
{
    VideoControls c;
    c.panelB = ui.panelB;
    c.gettingStartedPanel = ui.gettingStartedPanel;
    c.videoTrackBar = ui.videoTrackBar;
    c.labelStatus = ui.labelStatus;
    c.timeStart = ui.timeStart;
    c.timeEnd = ui.timeEnd;
    c.playButton = ui.playButton;
    c.pauseButton = ui.pauseButton;
    c.playtrimmedbutton = ui.playtrimmedbutton;
    c.stopConvertButton = ui.stopConvertButton;
    return c;
}

VideoSeams videoSeams(AppContext& app)
{
    // This dereferences app.player, so the player must exist before VideoCommands is built.
    return {app.state.eventLog, app.reporter, app.dialogs, *app.player};
}

OpenLinks openLinks(CropController& crop)
{
    // The second link runs when opening succeeds and shows the crop area with its edit fields
    // filled in.
    return {videoRefusal, [&crop] {
                crop.setCropAreaVisible(true);
                crop.filloutEdits(true);
            }};
}

// Enter in a time field, whether or not its mask is filled: an incomplete
// time must be answered too, and QLineEdit's returnPressed stays silent then.
class EnterKey final : public QObject {
public:
    EnterKey(QLineEdit* field, std::function<void()> pressed) : QObject(field), pressed_(std::move(pressed))
    {
        // Parenting to the field deletes the filter along with the field, so the `new` in
        // connectControls needs no owner.
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            pressed_();
        // Returning false still passes the key on, so the field edits as usual.
        return false;
    }

private:
    std::function<void()> pressed_;
};

template <class Sender, class Signal, class Handler>
void on(Sender* sender, Signal signal, QObject* receiver, Handler handler)
{
    QObject::connect(sender, signal, receiver, handler);
}

} // namespace

QString videoRefusal(const QString& path)
{
    try {
        // One decoder thread: this only looks whether a first picture comes.
        const VideoDecoder probe(QFile::encodeName(path).toStdString(), 1);
        return {};
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

// The members are built in their declared order (transport_, clip_, open_), so each one can use
// the one built before it; reordering them in the class would pass references to unbuilt objects.
VideoCommands::VideoCommands(AppContext& app, MainWindowUi& ui, CropController& crop, RecordingLink recording)
    : transport_(videoSeams(app), videoControls(ui), app.state.transport, app.state.clip, std::move(recording))
    , clip_(videoSeams(app), videoControls(ui), app.state.clip, transport_)
    , open_(videoSeams(app), videoControls(ui), app.state.source, app.state.dlgOpen, clip_, openLinks(crop))
{
}

void VideoCommands::connectControls(MainWindowUi& ui, QObject* receiver)
{
    // The handlers capture raw pointers to this object's members, so this VideoCommands must
    // outlive every connection made here.
    TransportController* t = &transport_;
    ClipController* c = &clip_;
    OpenController* o = &open_;
    on(ui.openButton, &QPushButton::clicked, receiver, [o] { o->openButtonClick(); });
    on(ui.open1, &QAction::triggered, receiver, [o] { o->openButtonClick(); });

    on(ui.playButton, &QPushButton::clicked, receiver, [t] { t->playButtonClick(); });
    on(ui.pauseButton, &QPushButton::clicked, receiver, [t] { t->pauseButtonClick(); });
    on(ui.play1, &QAction::triggered, receiver, [t] { t->xPlayButtonClick(); });
    on(ui.pause1, &QAction::triggered, receiver, [t] { t->xPauseButtonClick(); });
    on(ui.stop1, &QAction::triggered, receiver, [t] { t->stopButtonClick(); });
    on(ui.spSkinButton1, &QPushButton::clicked, receiver, [t] { t->spSkinButton1Click(); });
    on(ui.spSkinButton2, &QPushButton::clicked, receiver, [t] { t->spSkinButton2Click(); });
    on(ui.spSkinButton3, &QPushButton::clicked, receiver, [t] { t->spSkinButton3Click(); });
    on(ui.spSkinButton4, &QPushButton::clicked, receiver, [t] { t->spSkinButton4Click(); });
    on(ui.videoTrackBar, &QSlider::valueChanged, receiver, [t](int value) { t->videoTrackBarChange(value); });
    on(ui.timer3, &QTimer::timeout, receiver, [t] { t->timer3Timer(); });

    on(ui.trimleftbutton, &QPushButton::clicked, receiver, [c] { c->trimleftbuttonClick(); });
    // Qt sends pressed, then released, then clicked, so one press of a trim button calls
    // MouseDown, MouseUp and Click in that order.
    on(ui.trimleftbutton, &QPushButton::pressed, receiver, [c] { c->trimleftbuttonMouseDown(); });
    on(ui.trimleftbutton, &QPushButton::released, receiver, [c] { c->trimleftbuttonMouseUp(); });
    on(ui.trimrightbutton, &QPushButton::clicked, receiver, [c] { c->trimrightbuttonClick(); });
    on(ui.trimrightbutton, &QPushButton::pressed, receiver, [c] { c->trimrightbuttonMouseDown(); });
    on(ui.trimrightbutton, &QPushButton::released, receiver, [c] { c->trimrightbuttonMouseUp(); });
    on(ui.playtrimmedbutton, &QPushButton::clicked, receiver, [c] { c->playtrimmedbuttonClick(); });
    // Each filter sees Return or Enter in its field even when returnPressed is not sent.
    new EnterKey(ui.timeStart, [c] { c->timeStartKeyPress(ClipController::kEnter); });
    new EnterKey(ui.timeEnd, [c] { c->timeEndKeyPress(ClipController::kEnter); });
}

} // namespace lw
