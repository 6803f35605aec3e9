/*
 * Builds the video command controllers on throwaway Qt widgets owned by one window. They are wired
 * to fake dialogs, a fake player and a log whose clock always returns 12:00:00. Members are
 * constructed in declaration order: the widgets, log, reporter, fakes and seams come before the
 * state objects, and transport, clipCommands and open come last because each later controller
 * takes the earlier ones. Tests call openVideo to load a clip through the open button's dialog,
 * then read events() and the play/pause helpers. The recording and probe callbacks only read or
 * count fixture fields.
 */
#pragma once

// The video commands on plain widgets that stand where the main window's
// controls stand, with a fake player, fake dialogs and a fixed time stamp.

#include "ClipController.h"
#include "ErrorReporter.h"
#include "EventLog.h"
#include "FakePlayer.h"
#include "FakeSeams.h"
#include "FileDialogState.h"
#include "OpenController.h"
#include "TransportController.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

#include <gtest/gtest.h>

namespace lw::test {

struct VideoCommandsFixture : ::testing::Test {
    QWidget window;
    // window is declared first so makeControls can parent every widget to it, and the widgets are
    // freed along with the window.
    VideoControls controls = makeControls();
    EventLog log{[] { return QStringLiteral("12:00:00"); }};
    ErrorReporter errors{log};
    FakeDialogs dialogs;
    FakePlayer player;
    VideoSeams seams{log, errors, dialogs, player};
    VideoSourceState source;
    TransportState transportState;
    ClipState clip;
    FileDialogState dlgOpen;
    bool recording = false;
    int recordingStops = 0;
    int cropResets = 0;
    QString refusal; // what the probe says about the next file
    // The recording link reports whatever the test puts in recording and counts each stop request
    // in recordingStops.
    TransportController transport{seams, controls, transportState, clip,
                                  RecordingLink{[this] { return recording; }, [this] { ++recordingStops; }}};
    ClipController clipCommands{seams, controls, clip, transport};
    // The probe hands back refusal for any path, and each crop reset bumps cropResets.
    OpenController open{seams, controls, source, dlgOpen, clipCommands,
                        OpenLinks{[this](const QString&) { return refusal; }, [this] { ++cropResets; }}};

    VideoControls makeControls()
    {
        VideoControls c;
        c.panelB = new QWidget(&window);
        c.panelB->resize(480, 320);
        c.gettingStartedPanel = new QLabel(c.panelB);
        c.videoTrackBar = new QSlider(Qt::Horizontal, &window);
        c.videoTrackBar->setRange(0, 1000);
        c.videoTrackBar->setEnabled(false);
        c.labelStatus = new QLabel(QStringLiteral("Status: Awaiting Video"), &window);
        c.timeStart = timeField();
        c.timeEnd = timeField();
        c.playButton = new QPushButton(&window);
        c.pauseButton = new QPushButton(&window);
        c.pauseButton->hide();
        c.playtrimmedbutton = new QPushButton(&window);
        c.stopConvertButton = new QPushButton(&window);
        c.stopConvertButton->hide();
        return c;
    }

    QLineEdit* timeField()
    {
        auto* edit = new QLineEdit(&window);
        // In this Qt mask the first hour digit is required and the rest are optional, with blanks
        // shown as spaces.
        edit->setInputMask(QStringLiteral("09:99:99; "));
        edit->setText(QStringLiteral("00:00:00"));
        return edit;
    }

    // Opens a video of the given length and size through the dialog.
    void openVideo(int durationMs = 60000, int width = 640, int height = 480)
    {
        player.video = {QStringLiteral("/videos/clip.mp4"), durationMs, width, height};
        // Queued so the next file dialog that the open button raises answers with this path.
        dialogs.fileAnswers.push_back(player.video.path);
        open.openButtonClick();
    }

    // The log lines without their stamps.
    QStringList events() const
    {
        QStringList texts;
        for (const QString& line : log.lines())
            texts << line.mid(QStringLiteral("12:00:00").size());
        return texts;
    }

    // Both helpers need the two buttons in opposite states, so when both are hidden or both are
    // shown, each returns false.
    bool pauseShown() const { return !controls.pauseButton->isHidden() && controls.playButton->isHidden(); }
    bool playShown() const { return controls.pauseButton->isHidden() && !controls.playButton->isHidden(); }
};

} // namespace lw::test
