#pragma once

#include "BundledPages.h"

namespace lw {

class AboutWindow;
class MainWindow;
struct AppContext;

// The window's own commands: Exit, About, the three pages, Switch Converter.
// Each writes its event line first (the Support button writes none).
class AppCommands {
public:
    AppCommands(AppContext& app, MainWindow& window, AboutWindow& about);

    // Wires the menu items and buttons of these commands.
    void connectControls();

    void exit1Click();
    void about1Click();
    void productPage1Click();
    void supportCenter1Click();
    void supportButtonClick();
    void onlineGuide1Click();
    void switchconverterClick();

private:
    AppContext& app_;
    MainWindow& window_;
    AboutWindow& about_;
    BundledPages pages_;
};

} // namespace lw
