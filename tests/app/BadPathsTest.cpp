/*
 * Tests how start-up and close behave when data pictures, folders or the settings store are
 * missing or broken. Errors land in the event log as error lines, and held-back reports appear as
 * modal error dialogs that the tests answer through answerNextModal. The window stays usable
 * unless OK or Escape on a report ends the program. Two further tests check the video file filter
 * string, and the open dialog's filters before and after start.
 */
#include "AboutWindow.h"
#include "AppFixture.h"
#include "ErrorDialog.h"
#include "ModalAnswer.h"
#include "QtPrinters.h"
#include "VideoFileFilter.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace lw::test {
namespace {

void pressOk(QWidget* modal)
{
    // Clicks the error dialog's OK button, found by its object name; the tests below show that OK
    // leads to the program closing.
    modal->findChild<QPushButton*>("btnErrorOk")->click();
}

struct BadPathFixture : AppFixture {
    // Starts with every held-back report answered by OK; returns the messages shown.
    QStringList startAnsweringReports(int expected)
    {
        auto shown = std::make_shared<QStringList>();
        std::function<void(QWidget*)> answer;
        // The lambda holds answer by reference so it can register itself again for the next modal,
        // up to expected dialogs. shown is shared, so every copy of the lambda adds to the same
        // list.
        answer = [shown, &answer, expected](QWidget* modal) {
            *shown << static_cast<ErrorDialog*>(modal)->message();
            modal->close(); // not OK: the next held-back report follows
            if (shown->size() < expected)
                answerNextModal(answer);
        };
        // With expected 0 no answer is registered at all.
        if (expected > 0)
            answerNextModal(answer);
        startProgram();
        // The list is read once startProgram returns, so it holds the messages of the reports
        // shown during start-up.
        return *shown;
    }

    void expectStillUsable()
    {
        EXPECT_TRUE(window().isVisible());
        // Eight filters is the full video filter list that is set when the window is shown, as the
        // last test spells out.
        EXPECT_EQ(state().dlgOpen.filters.size(), 8);
    }
};

TEST_F(BadPathFixture, MissingGettingStartedPictureIsReportedOnceTheWindowIsUp)
{
    dataDir = home.path("empty");
    const QStringList shown = startAnsweringReports(1);
    EXPECT_EQ(errorLines(), QStringList{errorLine("Could not load Setting Started image", "CLM_GSLoad")});
    EXPECT_EQ(shown, QStringList{"Could not load Setting Started image"});
    EXPECT_TRUE(window().ui().gettingStartedPanel->pixmap().isNull());
    // logo.bmp is missing as well: the desktop's plain error, start-up goes on.
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, BoxKind::Error);
    EXPECT_TRUE(dialogs.boxes[0].text.contains(home.path("empty/logo.bmp")));
    EXPECT_FALSE(program->aboutWindow().hasLogo());
    expectStillUsable();
}

TEST_F(BadPathFixture, UnreadablePicturesAreReportedLikeMissingOnes)
{
    dataDir = home.path("broken");
    // A file that starts with BM but is not a bitmap, and an empty file, must fail just as a
    // missing one does.
    writeFile(dataDir + "/gs.bmp", "BM this is not a bitmap");
    writeFile(dataDir + "/logo.bmp", "");
    startAnsweringReports(1);
    EXPECT_EQ(errorLines(), QStringList{errorLine("Could not load Setting Started image", "CLM_GSLoad")});
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    expectStillUsable();
}

TEST_F(BadPathFixture, OkOnAHeldBackReportClosesTheWindowThroughTheClosingSequence)
{
    dataDir = home.path("empty");
    answerNextModal(pressOk);
    startProgram();
    // The close arrives through the event loop, so the test waits up to 2000 ms for the window to
    // hide.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window().isVisible(); }, 2000));
    EXPECT_EQ(logLines(), (QStringList{errorLine("Could not load Setting Started image", "CLM_GSLoad"),
                                       eventLine(" ---> Close the program.")}));
}

TEST_F(BadPathFixture, AFolderThatCannotBeMadeIsReportedAndTheFilterKeepsItsDesignValue)
{
    // A plain file at the output folder's path makes creating that folder fail. Two reports
    // follow, and the open dialog falls back to the AVI-only filter.
    writeFile(home.path("Documents/Quillmark"), "a file where the folder should be");
    const QStringList shown = startAnsweringReports(2);
    EXPECT_EQ(errorLines(), (QStringList{errorLine("Could not create standard output directory.", "CLM_CreateDirs"),
                                         errorLine("Could not create standard folders.", "CLM_StandardFoldersCreate")}));
    EXPECT_EQ(shown.size(), 2);
    EXPECT_TRUE(state().reportDataDir.isEmpty());
    EXPECT_TRUE(state().videoFileFilter.isEmpty());
    EXPECT_EQ(state().dlgOpen.filters, QStringList{"Video files (AVI) (*.avi)"});
    EXPECT_TRUE(window().isVisible());
}

TEST_F(BadPathFixture, AnEmptyDocumentsFolderMakesNothingAtTheRoot)
{
    // A file named Documents makes that path unusable as a folder. The test then checks that
    // nothing was created under the filesystem root instead.
    writeFile(home.path("Documents"), "Documents cannot be a folder here");
    startAnsweringReports(2);
    EXPECT_EQ(errorLines().value(0), errorLine("Could not create standard output directory.", "CLM_CreateDirs"));
    EXPECT_FALSE(QFileInfo::exists("/Quillmark/ReportData"));
    EXPECT_TRUE(state().reportDataDir.isEmpty());
}

TEST_F(BadPathFixture, AUserIdOfTheWrongTypeIsReportedAndOtherValuesSurviveTheClose)
{
    QDir().mkpath(home.path("gifs"));
    // A userid that is not a number stops reading the store, so the dialogs keep their start-up
    // folders. On close, a freshly drawn id replaces the bad one, while OutputPath and
    // OpenDialogPath stay in the store.
    writeStoredSettings({{"userid", "not a number"}, {"OutputPath", home.path("gifs") + '/'},
                         {"OpenDialogPath", home.path("clips")}});
    startAnsweringReports(1);
    EXPECT_EQ(errorLines(), QStringList{errorLine("Could not read data from Registry images", "CLM_ReadRegistry")});
    // Reading stopped at the failure: the dialogs keep their start-up folders.
    EXPECT_EQ(state().dlgSave.initialDir, home.path("Pictures"));
    EXPECT_EQ(state().dlgOpen.initialDir, home.path("Videos"));
    window().close();
    EXPECT_EQ(storedValue("userid").toInt(), nextUserId);
    EXPECT_EQ(storedValue("OutputPath").toString(), home.path("gifs") + '/');
    EXPECT_EQ(storedValue("OpenDialogPath").toString(), home.path("clips"));
}

TEST_F(BadPathFixture, ASettingsStoreThatIsNotAFileIsReported)
{
    // A folder made at the settings file's path makes reading the store fail.
    QDir().mkpath(settingsFilePath());
    startAnsweringReports(1);
    EXPECT_EQ(errorLines(), QStringList{errorLine("Could not read data from Registry images", "CLM_ReadRegistry")});
    expectStillUsable();
}

TEST_F(BadPathFixture, AFailedWriteIsReportedAndTheCloseStillHappensOnce)
{
    startProgram();
    // The store's folder cannot be made: a file stands in its place.
    writeFile(home.path(".config/Quillmark"), "");
    answerNextModal(pressOk);
    window().close();
    EXPECT_FALSE(window().isVisible());
    QTest::qWait(50); // the report's close request arrives after the close
    EXPECT_EQ(logLines(), (QStringList{eventLine(" ---> Close the program."),
                                       errorLine("Error writing settings to Registry", "CLM_RegDataWrite")}));
}

TEST_F(BadPathFixture, AReportWhileTheWindowIsUpEndsTheProgramAfterOkOrEscape)
{
    // The body runs twice, once answering with OK and once with Escape. startProgram creates a
    // fresh Program on each pass.
    for (const bool escape : {false, true}) {
        startProgram();
        answerNextModal([escape](QWidget* modal) {
            if (escape)
                QTest::keyClick(modal, Qt::Key_Escape);
            else
                pressOk(modal);
        });
        // The report goes straight through the program's reporter, as a command would send one
        // after start-up.
        program->reporter().reportError("Error on timer", "CLM_Timer3Timer");
        // The close waits until the reporting command has returned.
        EXPECT_TRUE(window().isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window().isVisible(); }, 2000));
        EXPECT_EQ(logLines(), (QStringList{errorLine("Error on timer", "CLM_Timer3Timer"),
                                           eventLine(" ---> Close the program.")}));
    }
}

TEST(VideoFileFilter, ListsEveryMaskThenAnyFileThenEachFormat)
{
    // The filter lists all masks joined together, then the any-file entry, then one entry per
    // format, separated by |. The spacing inside the masks is kept as listed.
    EXPECT_EQ(buildVideoFileFilter(kVideoFormats),
              "All Supported Video Formats |*.avi;*.mp4; *.m4v;*.mpg; *.mpeg;*.wmv;*.mov;*.3gp;"
              "|Any Other Video Format (Codec Required)|*.*"
              "|AVI files (*.avi)|*.avi;|MPEG-4 files (*.mp4; *.m4v)|*.mp4; *.m4v;"
              "|MPEG files (*.mpg; *.mpeg)|*.mpg; *.mpeg;|Windows Media Video (*.wmv)|*.wmv;"
              "|QuickTime (*.mov)|*.mov;|3GP (*.3gp)|*.3gp;");
}

TEST_F(AppFixture, TheOpenDialogGetsTheVideoFilterWhenTheWindowIsShown)
{
    create();
    // Before start, only the AVI-only filter is set. Start turns the | string into one Qt filter
    // per entry, splitting the masks on ; and dropping the empty ones.
    EXPECT_EQ(state().dlgOpen.filters, QStringList{"Video files (AVI) (*.avi)"});
    program->start();
    EXPECT_EQ(state().dlgOpen.filters,
              (QStringList{"All Supported Video Formats  (*.avi *.mp4 *.m4v *.mpg *.mpeg *.wmv *.mov *.3gp)",
                           "Any Other Video Format (Codec Required) (*.*)", "AVI files (*.avi) (*.avi)",
                           "MPEG-4 files (*.mp4; *.m4v) (*.mp4 *.m4v)", "MPEG files (*.mpg; *.mpeg) (*.mpg *.mpeg)",
                           "Windows Media Video (*.wmv) (*.wmv)", "QuickTime (*.mov) (*.mov)", "3GP (*.3gp) (*.3gp)"}));
    EXPECT_EQ(state().videoFileFilter, buildVideoFileFilter(kVideoFormats));
}

} // namespace
} // namespace lw::test
