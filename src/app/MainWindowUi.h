#pragma once

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QSlider;
class QSpinBox;
class QTimer;
class QWidget;

namespace lw {

class CropField;

// Every control of the main window, for the controllers that bring them to
// life. The window owns them (Qt parents); each carries its design name as
// objectName.
struct MainWindowUi {
    QLabel* captionTitle = nullptr;
    QPushButton* minimizeButton = nullptr;
    QPushButton* closeButton = nullptr;

    QMenuBar* spSkinMainMenuBar1 = nullptr;
    QMenu* file1 = nullptr;
    QAction* open1 = nullptr;
    QAction* saveresult1 = nullptr;
    QAction* previewresult1 = nullptr;
    QAction* exit1 = nullptr;
    QMenu* action1 = nullptr;
    QAction* play1 = nullptr;
    QAction* pause1 = nullptr;
    QAction* stop1 = nullptr;
    QAction* startConverting1 = nullptr;
    QMenu* converting1 = nullptr;
    QAction* switchconverter = nullptr;
    QMenu* help1 = nullptr;
    QAction* onlineGuide1 = nullptr;
    QAction* supportCenter1 = nullptr;
    QAction* productPage1 = nullptr;
    QAction* about1 = nullptr;

    QPushButton* openButton = nullptr;
    QPushButton* previewButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* supportButton = nullptr;

    QWidget* panelB = nullptr;         // the 480 x 320 video area
    QWidget* mediaPlayer1 = nullptr;   // the picture; fills panelB
    QLabel* gettingStartedPanel = nullptr;

    QWidget* spSkinPanel2 = nullptr;
    QGroupBox* spSkinGroupBox2 = nullptr; // "Input Settings"
    QLineEdit* timeStart = nullptr;
    QLineEdit* timeEnd = nullptr;
    CropField* edLeft = nullptr;
    CropField* edTop = nullptr;
    CropField* edWidth = nullptr;
    CropField* edHeight = nullptr;
    QGroupBox* spSkinGroupBox1 = nullptr; // "Output GIF Settings"
    QSpinBox* bsSkinSpinEdit1 = nullptr;  // frame rate
    QComboBox* spSkinComboBox2 = nullptr; // GIF size
    QCheckBox* spSkinCheckRadioBox3 = nullptr; // forward and back
    // Options that are never shown and never change; read by the assembly.
    QComboBox* spSkinComboBox1 = nullptr;      // dithering
    QCheckBox* bsSkinCheckRadioBox1 = nullptr; // loop
    QCheckBox* spSkinCheckRadioBox2 = nullptr; // transparent margins
    QCheckBox* spSkinCheckRadioBox1 = nullptr; // grayscale

    QSlider* videoTrackBar = nullptr;
    QPushButton* playButton = nullptr;
    QPushButton* pauseButton = nullptr;
    QPushButton* spSkinButton1 = nullptr; // 1 s back
    QPushButton* spSkinButton2 = nullptr; // 0.1 s back
    QPushButton* spSkinButton3 = nullptr; // 0.1 s forward
    QPushButton* spSkinButton4 = nullptr; // 1 s forward
    QPushButton* trimleftbutton = nullptr;
    QPushButton* trimrightbutton = nullptr;
    QPushButton* playtrimmedbutton = nullptr;
    QPushButton* startConvertButton = nullptr;
    QPushButton* stopConvertButton = nullptr;
    QLabel* labelStatus = nullptr; // hidden for good, still holds the status text

    QTimer* timer1 = nullptr; // capture, off, 100 ms
    QTimer* timer3 = nullptr; // display, on, 50 ms
};

// Lets other modules supply their own widget for the video area.
struct MainWindowParts {
    // The video picture inside PanelB (receives PanelB as parent).
    std::function<QWidget*(QWidget* panelB)> videoView;
};

} // namespace lw
