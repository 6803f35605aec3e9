/*
 * Drives ErrorReporter, ErrorDialog and EventsLogWindow through their modal dialogs. Each modal is
 * answered by a callback queued with answerNextModal before the call that opens it; the callback
 * reads the widget and then dismisses it by OK, Escape or close(). Every report goes to an
 * EventLog whose clock returns a fixed stamp. The reporter holds reports back until windowIsUp,
 * then shows them one by one, and requests a close when the user confirms. Widget geometry is
 * checked for the dialog and for the log window.
 */
#include "ErrorDialog.h"
#include "ErrorReporter.h"
#include "EventLog.h"
#include "EventsLogWindow.h"
#include "ModalAnswer.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace lw {
namespace {

using test::answerNextModal;

// pressOk, pressEscape and closeByWindowManager are the three ways of dismissing a modal; they are
// the answers the parameterised test feeds in. The OK button is found by its object name.
void pressOk(QWidget* modal)
{
    modal->findChild<QPushButton*>("btnErrorOk")->click();
}

void pressEscape(QWidget* modal)
{
    QTest::keyClick(modal, Qt::Key_Escape);
}

void closeByWindowManager(QWidget* modal)
{
    modal->close();
}

struct ReportFixture : ::testing::Test {
    // A fixed stamp lets each expected log line be written out in full.
    EventLog log{[] { return QString("10:00:00"); }};
    ErrorDialog dialog;
    ErrorReporter reporter{log};
    int closeRequests = 0;

    ReportFixture()
    {
        reporter.setDialog(&dialog);
        // The close callback only counts calls, so tests read closeRequests and no real window is
        // shut.
        reporter.setCloseRequest([this] { ++closeRequests; });
    }
};

struct DialogAnswer {
    const char* name;
    test::ModalAnswer answer;
    int closeRequests;
};

class ErrorDialogAnswer : public ReportFixture, public ::testing::WithParamInterface<DialogAnswer> {};

TEST_P(ErrorDialogAnswer, OkAndEscapeAskTheWindowToClose)
{
    // Calling windowIsUp first makes the report below show at once rather than wait in the queue.
    reporter.windowIsUp();
    QString shownMessage;
    // The answer must be queued before reportError, because the dialog runs modally inside that
    // call; the message is read before the dialog is dismissed.
    answerNextModal([&](QWidget* modal) {
        shownMessage = static_cast<ErrorDialog*>(modal)->message();
        GetParam().answer(modal);
    });
    reporter.reportError("Error on timer", "CLM_Timer3Timer");
    EXPECT_EQ(shownMessage, "Error on timer");
    // OK and Escape each give one close request; closing through the window manager gives none.
    EXPECT_EQ(closeRequests, GetParam().closeRequests);
    // An error line is the stamp, then "-> !!! ERROR: ", the message, " CODELINEMARK: " and the
    // mark.
    EXPECT_EQ(log.lines(), QStringList{"10:00:00-> !!! ERROR: Error on timer CODELINEMARK: CLM_Timer3Timer"});
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ErrorDialogAnswer,
    ::testing::Values(DialogAnswer{"Ok", pressOk, 1},
                      DialogAnswer{"Escape", pressEscape, 1},
                      DialogAnswer{"WindowManager", closeByWindowManager, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportFixture, ReportsBeforeTheWindowIsUpAreLoggedAndShownLater)
{
    // Before windowIsUp, reports are only logged: the dialog stays hidden and no close is
    // requested.
    reporter.reportError("Could not load Setting Started image", "CLM_GSLoad");
    reporter.reportError("Could not create images", "CLM_Img");
    EXPECT_EQ(log.lines().size(), 2);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(closeRequests, 0);

    QStringList shown;
    answerNextModal([&](QWidget* modal) {
        shown << static_cast<ErrorDialog*>(modal)->message();
        // The second answer is queued from inside the first, because the next dialog opens only
        // after this one returns.
        modal->close(); // dismissed without OK: the next one follows
        answerNextModal([&](QWidget* next) {
            shown << static_cast<ErrorDialog*>(next)->message();
            pressOk(next);
        });
    });
    // windowIsUp shows the queued reports in the order they arrived, one modal each.
    reporter.windowIsUp();
    EXPECT_EQ(shown, (QStringList{"Could not load Setting Started image", "Could not create images"}));
    // Only the OK on the second dialog asks for a close; the plain close on the first does not.
    // The queue is empty afterwards.
    EXPECT_EQ(closeRequests, 1);
    EXPECT_TRUE(reporter.pending().isEmpty());
}

TEST_F(ReportFixture, AReportWhileTheDialogIsUpIsOnlyLogged)
{
    reporter.windowIsUp();
    answerNextModal([&](QWidget* modal) {
        // A report made while the dialog is already modal is logged but does not open a second
        // dialog.
        reporter.reportError("Error on timer", "CLM_Timer3Timer");
        pressOk(modal);
    });
    // No answer is queued for this report; the test only checks that the dialog now holds its
    // message and that no further close was requested.
    reporter.reportError("Error player step", "CLM_PlayerStep");
    EXPECT_EQ(log.lines().size(), 2);
    EXPECT_TRUE(log.lines()[1].endsWith("CLM_Timer3Timer"));
    EXPECT_EQ(closeRequests, 1);
    EXPECT_EQ(dialog.message(), "Error player step");
}

TEST(ErrorDialogLayout, LongMessagesPushTheButtonDown)
{
    ErrorDialog dialog;
    dialog.setMessage("Cannot save GIF to/home/someone/a/rather/long/folder/name/that/goes/on/out.gif");
    dialog.show();
    auto* ok = dialog.findChild<QPushButton*>("btnErrorOk");
    EXPECT_GT(ok->y(), 96);
    // A wrapped message moves the button below y 96, and the dialog grows by the same amount: a
    // button at y 112 gives a height of 151.
    EXPECT_EQ(dialog.height(), 135 + ok->y() - 96);
    dialog.setMessage("short");
    // Hiding and showing again with a short message restores the base 375 by 135 layout, so the
    // layout shrinks back as well as growing.
    dialog.hide();
    dialog.show();
    EXPECT_EQ(dialog.size(), QSize(375, 135));
    EXPECT_EQ(ok->geometry(), QRect(275, 96, 92, 25));
    dialog.hide();
}

struct LogWindowFixture : ::testing::Test {
    EventLog log{[] { return QString("9:00:00 AM"); }};
    EventsLogWindow window{log};

    // Queues an answer that copies the memo text as lines and closes with spSkinButton4, then
    // opens the window through its menu handler.
    QStringList visit()
    {
        QStringList shown;
        answerNextModal([&](QWidget* modal) {
            shown = modal->findChild<QPlainTextEdit*>("mmoLog")->toPlainText().split('\n');
            modal->findChild<QPushButton*>("spSkinButton4")->click();
        });
        window.menuClickEventsLog();
        return shown;
    }
};

TEST_F(LogWindowFixture, ShowsTheLinesInOrderAndTheCloseLineOnTheNextVisit)
{
    log.logEvent(" ---> Start is clicked.");
    log.addDetail("       alternation=0");
    EXPECT_EQ(visit(), (QStringList{"9:00:00 AM ---> Start is clicked.", "       alternation=0"}));
    // Closing the first visit logged a close line, which the second visit shows as a third line.
    // Closing the second visit adds one more line, which makes four lines in the log.
    const QStringList second = visit();
    EXPECT_EQ(second.size(), 3);
    EXPECT_EQ(second.last(), "9:00:00 AM ---> Log is closed.");
    EXPECT_EQ(log.lines().size(), 4);
}

TEST_F(LogWindowFixture, KeepsTheMemoAndOkAnchoredWhenResized)
{
    window.show();
    auto* memo = window.findChild<QPlainTextEdit*>("mmoLog");
    auto* ok = window.findChild<QPushButton*>("spSkinButton4");
    EXPECT_EQ(memo->geometry(), QRect(8, 38, 393, 271));
    EXPECT_EQ(ok->geometry(), QRect(317, 319, 84, 25));
    // The window grows by 100 in each direction. The memo grows by the same 100 from 393 by 271,
    // and OK moves 100 right and down while keeping its size.
    window.resize(512, 458);
    EXPECT_EQ(memo->geometry(), QRect(8, 38, 493, 371));
    EXPECT_EQ(ok->geometry(), QRect(417, 419, 84, 25));
    EXPECT_TRUE(memo->isReadOnly());
    window.hide();
}

} // namespace
} // namespace lw
