/*
 * Drives recording from the window's buttons. Start checks the clip, the video, the size, the crop
 * and the memory, then plays the clip while timer1 captures a scaled crop region on each tick.
 * Stop ends capture, assembles the regions into a fresh GIF document, writes it with a preview
 * page to a work folder and opens the page. Preview and Save reuse the document left by the last
 * conversion. Crop and avatar size are stored only by a successful Start; the ticks and Stop read
 * them.
 */
#include "RecordingController.h"

#include <QDir>
#include <QTimer>

#include <stdexcept>

#include "Dialogs.h"
#include "ErrorReporter.h"
#include "EventLog.h"
#include "FrameCapture.h"
#include "MediaPlayer.h"
#include "MemoryBudget.h"
#include "QImagePicture.h"
#include "RecordingCheck.h"
#include "RecordingWindow.h"
#include "ReplacingFile.h"
#include "ResultPage.h"
#include "Rounding.h"
#include "SaveAsName.h"
#include "Shell.h"
#include "SizeText.h"

namespace lw {
namespace {

const QString kShortClip =
    QStringLiteral("Trimmed part of the video is less than 1 second.\r\nPlease set larger interval.");
const QString kNoVideo = QStringLiteral("Open video file at first!");

// A recording that cannot be kept in memory would fail at its end, with
// everything captured lost; it is refused before it starts instead.
std::optional<std::string> memoryShortage(const RecordingWindow& w, int width, int height)
{
    // The end time is widened to 64 bits before subtracting, so the clip length cannot overflow
    // int.
    return memoryShortage(
        avatarMemoryNeed(std::int64_t(w.clipEndMs()) - w.clipStartMs(), w.frameRate(), width, height, w.alternate()),
        width, height);
}
const QString kNoAvatarPreview =
    QStringLiteral("There is no avatar yet. Please convert before to preview!");
const QString kNoAvatarSave = QStringLiteral("There is no avatar yet. Please convert before to save!");

// The log writes on as -1 and off as 0.
QString flag(bool on) { return on ? QStringLiteral("-1") : QStringLiteral("0"); }

// Clears a re-entry flag however the guarded code is left.
class BusyFlag {
public:
    explicit BusyFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~BusyFlag() { flag_ = false; }
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;

private:
    // The guard must not outlive the flag it refers to.
    bool& flag_;
};

} // namespace

RecordingController::RecordingController(Seams seams, QObject* parent)
    : QObject(parent), s_(std::move(seams))
{
    // In this class, timer1 is started by Start and stopped by Stop and Save.
    connect(&s_.timer1, &QTimer::timeout, this, &RecordingController::timer1Timer);
}

bool RecordingController::avatarEmpty() const
{
    // No document at all, or a document whose empty() is true, both count as no avatar.
    return !s_.avatarGif || s_.avatarGif->empty();
}

RecordingController::~RecordingController() = default;

void RecordingController::reportError(const QString& message, const QString& mark)
{
    s_.errors.reportError(message, mark);
}

bool RecordingController::clipTooShort()
{
    // A clip of exactly one second is long enough.
    if (s_.window.clipEndMs() - s_.window.clipStartMs() >= 1000)
        return false;
    s_.log.logEvent(QStringLiteral(" ---> ") + kShortClip + QStringLiteral("."));
    s_.dialogs.warning(kShortClip);
    return true;
}

bool RecordingController::noVideo()
{
    // A file name or address from the player means a video is open.
    if (!s_.player.filenameOrUrl().isEmpty())
        return false;
    s_.dialogs.warning(kNoVideo);
    s_.log.logEvent(QStringLiteral(" ---> File is not open: ") + kNoVideo);
    return true;
}

// Reads crop and size; a size or crop that cannot give an avatar refuses
// the recording before anything changes.
bool RecordingController::acceptSizes()
{
    const CropFields f = s_.window.cropFields();
    // The window's crop fields are rounded to whole video pixels with roundHalfEven.
    const CropRect crop{roundHalfEven(f.left), roundHalfEven(f.top), roundHalfEven(f.width),
                        roundHalfEven(f.height)};
    const std::string text = s_.window.sizeText().toStdString();
    const std::optional<int> width = getWidthFromRes(text);
    // A missing width is reported but not returned on. The 0 passed below makes recordingRefusal
    // refuse, so both the error and the refusal are shown.
    if (!width)
        reportError(QStringLiteral("Could not get width from resolution"),
                    QStringLiteral("CLM_GetGetWidthFromRes"));
    const std::optional<int> height = getHeightFromRes(text);
    if (!height)
        reportError(QStringLiteral("Could not get height from resolution"),
                    QStringLiteral("CLM_GetGetHeightFromRes"));
    std::optional<std::string> refusal = recordingRefusal(width.value_or(0), height.value_or(0), crop);
    // Memory is checked only after recordingRefusal has passed, which needs both sizes; that is
    // why *width and *height are safe to read here.
    if (!refusal)
        refusal = memoryShortage(s_.window, *width, *height);
    if (refusal) {
        const QString message = QString::fromStdString(*refusal);
        s_.log.logEvent(QStringLiteral(" ---> Start refused: ") + message);
        s_.dialogs.warning(message);
        return false;
    }
    // The members change only after every check has passed, so a refused Start keeps the previous
    // crop and size.
    crop_ = crop;
    avatarWidth_ = *width;
    avatarHeight_ = *height;
    return true;
}

void RecordingController::logRecordingParameters()
{
    const RecordingWindow& w = s_.window;
    s_.log.logEvent(QStringLiteral(" --->  Start recording: start time=%1, end time=%2")
                        .arg(secondsToTimeFormatted(w.clipStartMs() / 1000),
                             secondsToTimeFormatted(w.clipEndMs() / 1000)));
    s_.log.addDetail(QStringLiteral("       source width=%1, source heigh=%2")
                         .arg(w.videoWidth())
                         .arg(w.videoHeight()));
    s_.log.addDetail(QStringLiteral("       crop top=%1, crop left=%2, crop height=%3, crop width=%4")
                         .arg(crop_.top)
                         .arg(crop_.left)
                         .arg(crop_.height)
                         .arg(crop_.width));
    s_.log.addDetail(QStringLiteral("       frame rate=%1").arg(w.frameRate()));
    s_.log.addDetail(QStringLiteral("       avatar size=") + w.sizeText());
    s_.log.addDetail(QStringLiteral("       alternation=") + flag(w.alternate()));
}

void RecordingController::startConvertButtonClick()
{
    s_.log.logEvent(QStringLiteral(" ---> Start is clicked."));
    if (s_.window.stepInProgress() || clipTooShort())
        return;
    // The frames are emptied before the video and size checks, so a refused start still discards
    // the previous capture.
    frames_.clear();
    if (noVideo() || !acceptSizes())
        return;
    s_.window.enterRecording();
    logRecordingParameters();
    s_.player.stop();
    s_.player.play();
    // The player is restarted and moved to the clip start before timer1 starts, so the ticks
    // capture from the clip's beginning.
    s_.player.positionSetTime(s_.window.clipStartMs());
    s_.timer1.start();
    // Play state 1 is what Stop checks before stopping the player.
    s_.window.setPlayState(1);
}

void RecordingController::captureFrame()
{
    const QImage picture = s_.player.frameGetCurrent();
    // A tick without a picture throws, so timer1Timer reports it like any other capture failure.
    if (picture.isNull())
        throw std::runtime_error("no picture on screen");
    // The plan is recomputed on each tick from the window's current video size.
    const CapturePlan plan = capturePlan(crop_, avatarWidth_, avatarHeight_, s_.window.videoWidth(),
                                         s_.window.videoHeight());
    fit_ = plan.fit;
    // Only the avatar-sized region is kept, not the whole picture.
    frames_.push_back(captureRegion(QImagePicture(picture).view(), plan));
}

void RecordingController::timer1Timer()
{
    // A tick that arrives while another is still capturing, or still showing its error dialog, is
    // dropped, not queued.
    if (captureBusy_)
        return;
    const BusyFlag busy(captureBusy_);
    // n counts the frames kept before this tick.
    const auto n = static_cast<int>(frames_.size());
    try {
        captureFrame();
    } catch (const std::exception&) {
        // The report's dialog lets further ticks through; the flag keeps
        // them out until it is answered.
        reportError(QStringLiteral("Error capturing Flash Player Frames (Bitmap # %1)").arg(n - 1),
                    QStringLiteral("CLM_Timer1Timer"));
    }
}

void RecordingController::newDocument()
{
    try {
        // The old document is released before the new one is built, so two are never held at once.
        // If creation throws, avatarGif stays empty and assemble does nothing. If configuration
        // throws, the document keeps whatever settings were already applied.
        s_.avatarGif.reset();
        s_.avatarGif = std::make_unique<GifDocument>();
        configureDocument(*s_.avatarGif, options_);
    } catch (const std::exception&) {
        reportError(QStringLiteral("Error setup FImage"), QStringLiteral("CLM_FImage"));
    }
}

void RecordingController::assemble()
{
    AssemblyJob job;
    job.crop = crop_;
    job.avatarWidth = avatarWidth_;
    job.avatarHeight = avatarHeight_;
    job.frameRate = s_.window.frameRate();
    job.alternate = s_.window.alternate();
    job.options = options_;
    AssemblyEvents events;
    // The window's gauge follows the plan's values, ending at 100 after the last frame.
    events.progress = [this](int gauge) { s_.window.setGauge(gauge); };
    events.frameFailed = [this](const std::string&) {
        reportError(QString::fromStdString(frameAddFailedMessage()),
                    QStringLiteral("CLM_GifAnimateAddImage"));
    };
    // Without a document, nothing is assembled and nothing is reported beyond newDocument's error.
    if (!s_.avatarGif)
        return;
    const AssemblyOutcome outcome = assembleFrames(*s_.avatarGif, frames_, job, events, s_.addFrame);
    // The outcome's reason is not shown; the message gives the frame count instead.
    if (!outcome.completed)
        reportError(QString::fromStdString(assemblyFailedMessage(static_cast<int>(frames_.size()))),
                    QStringLiteral("CLM_ProcessingGIF"));
}

void RecordingController::stopConvertButtonClick()
{
    s_.log.logEvent(QStringLiteral(" ---> Stop is clicked."));
    s_.window.transportStop();
    // Capture stops before assembly reads frames_, so no tick can append to it during the loop,
    // even when an error dialog runs the event loop.
    s_.timer1.stop();
    // The player is stopped only when a video is open and the play state that Start set is still
    // 1.
    if (!s_.player.filenameOrUrl().isEmpty() && s_.window.playState() == 1)
        s_.player.stop();
    s_.window.leaveRecording();
    s_.window.showProgress();
    s_.log.addDetail(QStringLiteral("Stop recording. Convert bitmaps to GIF"));
    s_.window.setGauge(0);
    newDocument();
    s_.window.setGauge(10);
    assemble();
    frames_.clear();
    // clear alone keeps the vector's buffer; shrink_to_fit also gives that memory back once the
    // GIF holds the frames.
    frames_.shrink_to_fit();
    s_.log.addDetail(QStringLiteral("Stop conversting. GIF complete."));
    writeAndOpenResult();
    // Without frames the result writing stops at its warning; the progress
    // window must not stay up then.
    s_.window.closeProgress();
}

bool RecordingController::makeWorkDir()
{
    // An unset folder callback is treated like an empty folder.
    const QString appData = s_.appDataFolder ? s_.appDataFolder() : QString();
    if (appData.isEmpty()) {
        reportError(QStringLiteral("Cannot create folder in Application Data"),
                    QStringLiteral("CLM_GetSpecialPath"));
        return false;
    }
    // mkpath's result is not checked; if the folder is missing, the saves below report the
    // failure.
    QDir(appData).mkpath(QStringLiteral("Quillmark/Loopwright"));
    s_.workDir = appData + QStringLiteral("/Quillmark/Loopwright");
    return true;
}

void RecordingController::writeAndOpenResult()
{
    // With no avatar, only the warning is shown, and closing the progress window is left to the
    // caller.
    if (avatarEmpty()) {
        s_.dialogs.warning(kNoAvatarPreview);
        return;
    }
    if (!makeWorkDir()) {
        s_.window.closeProgress();
        return;
    }
    const QString gifPath = s_.workDir + QStringLiteral("/out.gif");
    try {
        // A failed GIF save is reported, but the page is still written and opened.
        saveGifReplacing(*s_.avatarGif, gifPath.toStdString());
    } catch (const std::exception&) {
        reportError(QStringLiteral("Cannot save GIF to") + gifPath, QStringLiteral("CLM_GIFSave1"));
    }
    const QString pagePath = s_.workDir + QStringLiteral("/out.html");
    try {
        // A failed page write closes the progress window and opens nothing.
        writeFileReplacing(pagePath.toStdString(), previewPageText());
    } catch (const std::exception&) {
        reportError(QStringLiteral("Cannot save preview page to") + pagePath,
                    QStringLiteral("CLM_HTMLSave"));
        s_.window.closeProgress();
        return;
    }
    s_.window.closeProgress();
    // The page opens in the desktop's default program; whether it opened is not checked.
    s_.shell.openDocument(pagePath);
}

void RecordingController::previewButtonClick()
{
    s_.log.logEvent(QStringLiteral(" ---> Preview is clicked"));
    writeAndOpenResult();
}

void RecordingController::saveButtonClick()
{
    s_.log.logEvent(QStringLiteral(" ---> Save is clicked."));
    if (avatarEmpty()) {
        s_.log.logEvent(QStringLiteral(" ---> ") + kNoAvatarSave);
        s_.dialogs.warning(kNoAvatarSave);
        return;
    }
    // Capture stops before the modal dialog, so no tick runs while it is open.
    s_.timer1.stop();
    FileDialogState& dialog = s_.saveDialog;
    dialog.title = QStringLiteral("Save Avatar");
    dialog.filters = QStringList{QStringLiteral("GIF files (*.gif)")};
    // Earlier choices are cleared so that a cancelled dialog cannot leave an old name behind.
    dialog.files.clear();
    // Cancelling, choosing no file or giving an empty name ends quietly, without a message.
    if (!s_.dialogs.saveFile(dialog) || dialog.files.isEmpty() || dialog.files.front().isEmpty())
        return;
    const QString name = saveAsFileName(dialog.files.front());
    try {
        saveGifReplacing(*s_.avatarGif, name.toStdString());
    } catch (const std::exception&) {
        reportError(QStringLiteral("Cannot save GIF to") + name, QStringLiteral("CLM_GIFSave2"));
        // A failed save skips the success message and the log entry.
        return;
    }
    s_.dialogs.information(QStringLiteral("GIF was successfully saved to ") + name);
    s_.log.logEvent(QStringLiteral(" ---> GIF is successfuly saved to ") + name);
}

void RecordingController::bsSkinSpinEdit1Change()
{
    s_.log.logEvent(QStringLiteral(" ---> Frame Rate is changed (Output Settings)."));
    // Setting the interval also changes a running timer's spacing. Assembly reads the frame rate
    // again at Stop, so the GIF delay follows the rate shown then.
    s_.timer1.setInterval(captureIntervalMs(s_.window.frameRate()));
}

void RecordingController::spSkinCheckRadioBox3Click()
{
    // This only logs; alternate() is read again by the memory check at Start and by assembly at
    // Stop.
    s_.log.logEvent(QStringLiteral(" ---> Alternate direct & back animation is changed: ") +
                    flag(s_.window.alternate()) + QStringLiteral("(Output Settings)."));
}

void RecordingController::spSkinComboBox2Change()
{
    // This only logs; the size text is read at the next Start.
    s_.log.logEvent(QStringLiteral(" ---> Avatar Size is changed (Output Settings)."));
}

} // namespace lw
