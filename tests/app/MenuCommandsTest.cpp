/*
 * Drives the main window's menu commands and checks what they do. The areas covered are the menu
 * tree, the way the third menu changes with a program argument, Exit and closing, the About
 * dialog, the commands that open bundled HTML pages, and the progress window that is prepared but
 * hidden. Modal dialogs are answered by a callback registered with answerNextModal before the
 * action that opens them. Effects are observed through the fixture's fake shell, which records
 * started programs and opened pages, through the log lines, and through the fake player's call
 * list.
 */
#include "AboutWindow.h"
#include "AppCommands.h"
#include "AppFixture.h"
#include "EventsLogWindow.h"
#include "ModalAnswer.h"
#include "ProgressWindow.h"
#include "QtPrinters.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>

namespace lw::test {
namespace {

// "Title: item|item|-|item" for every menu, separators as "-".
QStringList menuTree(QMenuBar* bar)
{
    QStringList tree;
    for (QAction* top : bar->actions()) {
        QStringList items;
        // Each top-level action is expected to own a menu. Items appear as text=objectName, so
        // both the caption and the name the code finds the action by are checked.
        for (QAction* a : top->menu()->actions())
            items << (a->isSeparator() ? QString("-") : a->text() + "=" + a->objectName());
        // Each line starts with the menu's object name, then the top-level caption; kFileMenu, for
        // example, begins "File1 File:".
        tree << top->menu()->objectName() + " " + top->text() + ": " + items.join('|');
    }
    return tree;
}

// Expected lines for the three menus that do not depend on the program argument; each test builds
// the third menu's line itself.
const QString kFileMenu = "File1 File: Open video=Open1|Save avatar as...=Saveresult1|Preview avatar=Previewresult1|-|Exit=Exit1";
const QString kControlMenu = "Action1 Control: Play=Play1|Pause=Pause1|Stop=Stop1|-|Start Converting=StartConverting1";
const QString kHelpMenu = "Help1 Help: Online Guide=OnlineGuide1|Support=SupportCenter1|-|Product Page=ProductPage1|About Program=About1";

TEST_F(AppFixture, WithoutArgumentTheThirdMenuOpensTheEventsLog)
{
    startProgram();
    EXPECT_EQ(menuTree(window().ui().spSkinMainMenuBar1),
              (QStringList{kFileMenu, kControlMenu, "Converting1 Tools: Events Log=switchconverter", kHelpMenu}));

    QString shown;
    // The callback runs while the modal is open. It records the modal's name and closes it with
    // its spSkinButton4, and it must be registered before trigger.
    answerNextModal([&](QWidget* modal) {
        shown = modal->objectName();
        modal->findChild<QPushButton*>("spSkinButton4")->click();
    });
    window().ui().switchconverter->trigger();
    EXPECT_EQ(shown, "EventsLogWindow");
    // Without an argument the command only shows the log: no program is started, the main window
    // stays open, and the single log line comes from closing the log.
    EXPECT_TRUE(shell.started.isEmpty());
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(logLines(), QStringList{eventLine(" ---> Log is closed.")});
}

TEST_F(AppFixture, AnEmptyFirstArgumentCountsAsNone)
{
    // A single empty argument must behave like no argument, so the third menu keeps its Tools
    // title.
    arguments = {""};
    startProgram();
    EXPECT_EQ(window().ui().converting1->title(), "Tools");
}

TEST_F(AppFixture, WithArgumentSwitchConverterStartsItAndClosesEvenWhenItIsMissing)
{
    arguments = {"other-converter"};
    // The fake shell reports that starting the program failed, yet the window must still close
    // afterwards.
    shell.answer = false; // the program is not there
    startProgram();
    EXPECT_EQ(menuTree(window().ui().spSkinMainMenuBar1),
              (QStringList{kFileMenu, kControlMenu, "Converting1 Converter: Switch Converter=switchconverter", kHelpMenu}));

    window().ui().switchconverter->trigger();
    // The program to start is the argument's name under bin in the home folder.
    EXPECT_EQ(shell.started, QStringList{home.path("bin/other-converter")});
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(logLines(), (QStringList{eventLine(" ---> Switch Converter is clicked."),
                                       eventLine(" ---> Close the program.")}));
    // Closing stops the player and then closes it, in that order.
    EXPECT_EQ(player.calls, (QStringList{"stop", "close"}));
}

TEST_F(AppFixture, ExitLogsThenRunsTheClosingSequence)
{
    startProgram();
    window().ui().exit1->trigger();
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(logLines(), (QStringList{eventLine(" ---> Exit is clicked."), eventLine(" ---> Close the program.")}));
    // Exit stores the drawn user id as part of closing.
    EXPECT_EQ(storedValue("userid").toInt(), nextUserId);
}

TEST_F(AppFixture, AboutShowsLogoVersionNoticeAndLinks)
{
    startProgram();
    QString title, version;
    bool logo = false;
    int noticeLines = 0;
    // Everything is read while the dialog is open. Both links are clicked before OK, so the two
    // page openings are recorded in click order.
    answerNextModal([&](QWidget* modal) {
        title = modal->windowTitle();
        logo = !modal->findChild<QLabel*>("LogoImage")->pixmap().isNull();
        version = modal->findChild<QLabel*>("VersionLabel")->text();
        noticeLines = modal->findChild<QWidget*>("NoticeFrame")->findChildren<QLabel*>().size();
        modal->findChild<QPushButton*>("HomePageLink")->click();
        modal->findChild<QPushButton*>("SupportLink")->click();
        modal->findChild<QPushButton*>("AboutOkButton")->click();
    });
    window().ui().about1->trigger();
    EXPECT_EQ(title, "About");
    EXPECT_TRUE(logo);
    EXPECT_EQ(version, "Version 2.0");
    EXPECT_EQ(noticeLines, 3);
    // The links open local pages under dataDir, not web addresses.
    EXPECT_EQ(shell.opened, (QStringList{dataDir + "/index.html", dataDir + "/support.html"}));
    EXPECT_EQ(logLines(), QStringList{eventLine(" ---> About Program is clicked.")});
    // The size is read from the About window the program keeps, after the modal has closed.
    EXPECT_EQ(program->aboutWindow().size(), QSize(421, 235));
}

struct PageCase {
    const char* name;
    // Fires a menu action or clicks a button; page names a file under dataDir.
    std::function<void(MainWindowUi&)> command;
    const char* page;
    const char* line; // nullptr: the command writes none
};

class PageCommand : public AppFixture, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageCommand, OpensItsBundledPage)
{
    startProgram();
    GetParam().command(window().ui());
    // The page must be recorded by the shell and must also exist as a file, so a command pointing
    // at a missing bundled page fails.
    const QString page = dataDir + '/' + GetParam().page;
    EXPECT_EQ(shell.opened, QStringList{page});
    EXPECT_TRUE(QFileInfo(page).isFile()) << page.toStdString();
    // The Support button writes no log line, while the Support menu item does, although both open
    // support.html.
    const QStringList expectedLog = GetParam().line ? QStringList{eventLine(GetParam().line)} : QStringList{};
    EXPECT_EQ(logLines(), expectedLog);
    EXPECT_TRUE(window().isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageCommand,
    ::testing::Values(
        PageCase{"ProductPage", [](MainWindowUi& ui) { ui.productPage1->trigger(); }, "product.html",
                 " ---> Product Page is clicked."},
        PageCase{"SupportMenu", [](MainWindowUi& ui) { ui.supportCenter1->trigger(); }, "support.html",
                 " ---> Support is clicked."},
        PageCase{"SupportButton", [](MainWindowUi& ui) { ui.supportButton->click(); }, "support.html", nullptr},
        PageCase{"OnlineGuide", [](MainWindowUi& ui) { ui.onlineGuide1->trigger(); }, "guide.html",
                 " ---> Online Guide is clicked."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppFixture, ProgressWindowIsReadyButHidden)
{
    startProgram();
    // The progress window has the main window as its parent and stays hidden until used; its gauge
    // runs from 0 to 100 without text.
    ProgressWindow& progress = program->progressWindow();
    EXPECT_EQ(progress.windowTitle(), "Processing recorded data...");
    EXPECT_FALSE(progress.isVisible());
    EXPECT_EQ(progress.parentWidget(), &window());
    auto* gauge = progress.gauge();
    EXPECT_EQ(gauge->minimum(), 0);
    EXPECT_EQ(gauge->maximum(), 100);
    EXPECT_FALSE(gauge->isTextVisible());
    EXPECT_NE(progress.findChild<QLabel*>("ProgressLabel"), nullptr);
    EXPECT_EQ(progress.findChild<QLabel*>("ProgressLabel")->text(), "Recorded data is being processed. Please wait...");
}

} // namespace
} // namespace lw::test
