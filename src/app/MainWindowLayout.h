#pragma once

#include "MainWindowUi.h"

class QWidget;

namespace lw {

// Window size and the fixed places of the caption strip.
inline constexpr int kMainWindowWidth = 723;
inline constexpr int kMainWindowHeight = 531;
inline constexpr int kCaptionHeight = 25;

// Builds every control of the main window at its place, with its design
// captions, hints, ranges and defaults. Controllers connect to them later.
MainWindowUi buildMainWindowUi(QWidget* window, const MainWindowParts& parts);

void buildCaptionAndMenus(QWidget* window, MainWindowUi& ui);
void buildToolbarAndVideoArea(QWidget* window, MainWindowUi& ui, const MainWindowParts& parts);
void buildSettingsPanel(QWidget* window, MainWindowUi& ui);
void buildTransportRow(QWidget* window, MainWindowUi& ui);

} // namespace lw
