#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "AvatarGeometry.h"
#include "Bitmap.h"
#include "GifAssembly.h"
#include "GifDocument.h"
#include "OutputOptions.h"

namespace lw {

class Dialogs;
class ErrorReporter;
class EventLog;
class MediaPlayer;
class RecordingWindow;
class Shell;
struct FileDialogState;

// The avatar recording: Start, the capture tick, the assembly at Stop, the
// result files, Preview and Save As, and the two output settings that only
// log. It owns the captured frames; the GIF document, the work folder and
// the capture timer belong to the program and the window and are lent to it.
class RecordingController : public QObject {
public:
    struct Seams {
        RecordingWindow& window;
        MediaPlayer& player;
        EventLog& log;
        ErrorReporter& errors;
        Dialogs& dialogs;
        Shell& shell;
        // The save dialog's state, kept with the settings.
        FileDialogState& saveDialog;
        // The user's application-data folder; empty when it is not known.
        std::function<QString()> appDataFolder;
        // Appends one avatar picture to the document.
        FrameAdder addFrame;
        // The animation; replaced at every assembly.
        std::unique_ptr<GifDocument>& avatarGif;
        // Set each time the result is written.
        QString& workDir;
        // Timer1: the capture timer, connected here to the capture tick.
        QTimer& timer1;
    };

    explicit RecordingController(Seams seams, QObject* parent = nullptr);
    ~RecordingController() override;

    void startConvertButtonClick();
    void timer1Timer();
    void stopConvertButtonClick();
    void bsSkinSpinEdit1Change();
    void writeAndOpenResult();
    void previewButtonClick();
    void saveButtonClick();
    void spSkinCheckRadioBox3Click();
    void spSkinComboBox2Change();

    const std::vector<Bitmap>& frames() const { return frames_; }
    int avatarWidth() const { return avatarWidth_; }
    int avatarHeight() const { return avatarHeight_; }
    const CropRect& crop() const { return crop_; }
    FitSize fit() const { return fit_; }
    // The hidden output options; nothing in the window changes them.
    OutputOptions& options() { return options_; }

private:
    bool clipTooShort();
    bool noVideo();
    bool acceptSizes();
    void logRecordingParameters();
    void captureFrame();
    void newDocument();
    void assemble();
    bool makeWorkDir();
    void reportError(const QString& message, const QString& mark);

    bool avatarEmpty() const;

    Seams s_;
    bool captureBusy_ = false;
    std::vector<Bitmap> frames_;
    OutputOptions options_;
    CropRect crop_;
    int avatarWidth_ = 0;
    int avatarHeight_ = 0;
    FitSize fit_;
};

} // namespace lw
