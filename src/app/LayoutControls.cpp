/*
 * Lays out the toolbar buttons, the video panel and the transport row at fixed pixel positions in
 * the window. The video area is made by the caller's videoView factory or is a plain widget, and
 * in both cases it fills the 480 by 320 panel, with a centred getting-started label stacked over
 * it. Play and Pause share a spot, as do Start and Stop, and in each pair one starts hidden. The
 * track bar starts disabled.
 */
#include "LayoutHelpers.h"
#include "MainWindowLayout.h"

#include <QSlider>

namespace lw {

namespace {

QWidget* defaultVideoView(QWidget* panelB)
{
    // A bare widget has no mouse signals, so no crop input reaches the editor through it.
    return new QWidget(panelB);
}

} // namespace

void buildToolbarAndVideoArea(QWidget* window, MainWindowUi& ui, const MainWindowParts& parts)
{
    ui.openButton = layout::button(window, "OpenButton", "Open Video", {32, 52, 119, 45});
    ui.previewButton = layout::button(window, "PreviewButton", "Preview", {166, 52, 90, 45});
    ui.saveButton = layout::button(window, "SaveButton", "Save As...", {271, 52, 96, 45});
    ui.supportButton = layout::button(window, "SupportButton", "Support   ", {624, 58, 84, 32});

    ui.panelB = layout::place(new QWidget(window), "PanelB", {23, 113, 480, 320});
    // Without WA_StyledBackground, a style sheet's background is not painted on a plain QWidget.
    ui.panelB->setAttribute(Qt::WA_StyledBackground);
    // The factory is handed panelB to use as the view's parent; either way the result is placed
    // over the whole panel.
    QWidget* view = parts.videoView ? parts.videoView(ui.panelB) : defaultVideoView(ui.panelB);
    ui.mediaPlayer1 = layout::place(view, "MediaPlayer1", {0, 0, 480, 320});
    // Made after the view, this label sits above it and covers the whole panel until it is hidden.
    ui.gettingStartedPanel = layout::place(new QLabel(ui.panelB), "GettingStartedPanel", {0, 0, 480, 320});
    ui.gettingStartedPanel->setAlignment(Qt::AlignCenter);
}

void buildTransportRow(QWidget* window, MainWindowUi& ui)
{
    auto* bar = layout::place(new QSlider(Qt::Horizontal, window), "VideoTrackBar", {19, 449, 487, 22});
    // The range 0 to 1000 is fixed here and does not depend on any video's length.
    bar->setRange(0, 1000);
    bar->setValue(0);
    bar->setEnabled(false); // opening a video enables it
    ui.videoTrackBar = bar;

    // Every transport button shares top 481 and height 28; only the left edge, width and hint
    // differ.
    auto transport = [window](const char* name, const char* caption, int left, int width, const char* hint) {
        return layout::button(window, name, caption, {left, 481, width, 28}, hint);
    };
    ui.playButton = transport("PlayButton", "Play", 19, 60, "Play Video");
    // Pause starts hidden on exactly the same rectangle as Play.
    ui.pauseButton = transport("PauseButton", "Pause", 19, 60, "Pause Video");
    ui.pauseButton->hide();
    ui.spSkinButton1 = transport("spSkinButton1", "|< 1 s", 79, 60, "1 second backward");
    ui.spSkinButton2 = transport("spSkinButton2", "|< 0.1 s", 139, 60, "0.1 second backward");
    ui.spSkinButton3 = transport("spSkinButton3", "0.1 s >|", 199, 60, "0.1 second forward");
    ui.spSkinButton4 = transport("spSkinButton4", "1 s >|", 259, 60, "1 second forward");
    // Left edges step by 60 from x 19 up to 319. Set Start is 62 wide, which moves Set End to 381
    // and Play Clip to 441.
    ui.trimleftbutton = transport("trimleftbutton", "Set Start", 319, 62, "Set start position of the video clip");
    ui.trimrightbutton = transport("trimrightbutton", "Set End", 381, 60, "Set end position of the video clip");
    ui.playtrimmedbutton = transport("playtrimmedbutton", "Play Clip", 441, 60, "Play clipped part");

    // Stop lies over Start, 5 pixels right and 6 down, and covers it while a
    // recording runs.
    ui.startConvertButton = layout::button(window, "StartConvertButton", "Start", {519, 453, 179, 53},
                                           "Start GIF avatar recording");
    ui.stopConvertButton = layout::button(window, "StopConvertButton", "Stop  ", {524, 459, 179, 53});
    ui.stopConvertButton->hide();

    ui.labelStatus = layout::place(new QLabel("Status: Awaiting Video", window), "LabelStatus",
                                   {344, 489, 159, 22});
    ui.labelStatus->setAlignment(Qt::AlignCenter);
    // The status label spans x 344 to 503 at y 489, overlapping Set End and Play Clip, so it
    // starts hidden.
    ui.labelStatus->hide();
}

} // namespace lw
