/*
 * Builds the window's caption strip, its menus and two timers, and provides buildMainWindowUi,
 * which fills a MainWindowUi by calling the four section builders in turn. Every widget, action
 * and timer is parented to the window, the menu bar or a menu, so Qt owns them all and the struct
 * only holds pointers. Each gets an object name, and menu entries are grouped under File, Control,
 * Converter and Help.
 */
#include "LayoutHelpers.h"
#include "MainWindowLayout.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace lw {

namespace {

// addMenu returns a menu owned by the bar; the object name is set after it has been added.
QMenu* menu(QMenuBar* bar, const char* name, const QString& title)
{
    auto* m = bar->addMenu(title);
    m->setObjectName(name);
    return m;
}

QAction* item(QMenu* menu, const char* name, const QString& text)
{
    auto* a = menu->addAction(text);
    a->setObjectName(name);
    return a;
}

void buildMenus(QWidget* window, MainWindowUi& ui)
{
    auto* bar = layout::place(new QMenuBar(window), "spSkinMainMenuBar1", {12, 27, 592, 24});
    // A non-native bar stays inside the frameless window at its fixed geometry instead of moving
    // to a platform menu bar.
    bar->setNativeMenuBar(false);
    ui.spSkinMainMenuBar1 = bar;

    ui.file1 = menu(bar, "File1", "File");
    ui.open1 = item(ui.file1, "Open1", "Open video");
    ui.saveresult1 = item(ui.file1, "Saveresult1", "Save avatar as...");
    ui.previewresult1 = item(ui.file1, "Previewresult1", "Preview avatar");
    ui.file1->addSeparator();
    ui.exit1 = item(ui.file1, "Exit1", "Exit");

    ui.action1 = menu(bar, "Action1", "Control");
    ui.play1 = item(ui.action1, "Play1", "Play");
    ui.pause1 = item(ui.action1, "Pause1", "Pause");
    ui.stop1 = item(ui.action1, "Stop1", "Stop");
    ui.action1->addSeparator();
    ui.startConverting1 = item(ui.action1, "StartConverting1", "Start Converting");

    ui.converting1 = menu(bar, "Converting1", "Converter");
    ui.switchconverter = item(ui.converting1, "switchconverter", "Switch Converter");

    ui.help1 = menu(bar, "Help1", "Help");
    ui.onlineGuide1 = item(ui.help1, "OnlineGuide1", "Online Guide");
    ui.supportCenter1 = item(ui.help1, "SupportCenter1", "Support");
    ui.help1->addSeparator();
    ui.productPage1 = item(ui.help1, "ProductPage1", "Product Page");
    ui.about1 = item(ui.help1, "About1", "About Program");
}

void buildTimers(QWidget* window, MainWindowUi& ui)
{
    ui.timer1 = new QTimer(window);
    ui.timer1->setObjectName("Timer1");
    // Timer1 gets a 100 ms interval but is not started here, while Timer3 fires every 50 ms from
    // the moment it is built.
    ui.timer1->setInterval(100);

    ui.timer3 = new QTimer(window);
    ui.timer3->setObjectName("Timer3");
    ui.timer3->setInterval(50);
    ui.timer3->start();
}

} // namespace

void buildCaptionAndMenus(QWidget* window, MainWindowUi& ui)
{
    ui.captionTitle = layout::place(new QLabel("Loopwright", window), "CaptionTitle", {9, 1, 594, 24});
    ui.minimizeButton = layout::button(window, "MinimizeButton", QString::fromUtf8("\u2013"),
                                       {635, 6, 36, 36}, "Minimise");
    ui.closeButton = layout::button(window, "CloseButton", QString::fromUtf8("\u2715"),
                                    {678, 7, 36, 36}, "Close");
    buildMenus(window, ui);
    buildTimers(window, ui);
}

MainWindowUi buildMainWindowUi(QWidget* window, const MainWindowParts& parts)
{
    MainWindowUi ui;
    // Returned by value, but the pointers inside refer to children of window and stay valid as
    // long as it lives.
    buildCaptionAndMenus(window, ui);
    buildToolbarAndVideoArea(window, ui, parts);
    buildSettingsPanel(window, ui);
    buildTransportRow(window, ui);
    return ui;
}

} // namespace lw
