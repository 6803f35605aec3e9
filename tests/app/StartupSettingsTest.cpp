/*
 * Tests how the program sets up its folders, dialogs and stored settings at start and writes them
 * back at close. A fresh home gives Pictures and Videos as the dialog folders and creates the
 * Quillmark folder tree in Documents. Stored folders override these when they exist and fall back
 * to Documents when they do not. A user id is drawn from the clock when none is stored and drawn
 * again when the stored one is zero. Closing stores it along with the folders of chosen files; a
 * second close logs and writes nothing, and subsystem hooks run after the player shuts down.
 */
#include "AppFixture.h"
#include "QtPrinters.h"

#include <QFileInfo>

namespace lw::test {
namespace {

// The three standard folders inside the fixture's temporary home.
struct Folders {
    QString documents, pictures, videos;
};

Folders foldersOf(const TempHome& home)
{
    return {home.path("Documents"), home.path("Pictures"), home.path("Videos")};
}

TEST_F(AppFixture, FirstRunUsesPicturesAndVideosAndStoresOnlyTheUserId)
{
    startProgram();
    const Folders f = foldersOf(home);
    EXPECT_EQ(state().dlgSave.initialDir, f.pictures);
    EXPECT_EQ(state().dlgOpen.initialDir, f.videos);
    EXPECT_EQ(state().dlgOpen.title, "Open file");
    EXPECT_EQ(state().dlgSave.title, "Save Avatar");
    EXPECT_EQ(state().dlgSave.filters, QStringList{"GIF files (*.gif)"});
    // The whole chain is created, including the parent Quillmark folder.
    for (const char* folder : {"Quillmark", "Quillmark/Loopwright", "Quillmark/ReportData"})
        EXPECT_TRUE(QFileInfo(f.documents + '/' + folder).isDir()) << folder;
    EXPECT_EQ(state().reportDataDir, f.documents + "/Quillmark/ReportData");
    // A first start writes no log line and no settings file; the file appears only at close.
    EXPECT_TRUE(logLines().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(settingsFilePath()));
    ASSERT_NE(state().avatarGif, nullptr);
    // The avatar GIF object exists, empty, while the window is open and is released when it
    // closes.
    EXPECT_TRUE(state().avatarGif->empty());

    window().close();
    EXPECT_EQ(state().avatarGif, nullptr);
    EXPECT_EQ(storedValue("userid").toInt(), nextUserId);
    // Folders that were only defaults are not stored, so OutputPath and OpenDialogPath stay absent
    // after a first run.
    EXPECT_FALSE(storedValue("OutputPath").isValid());
    EXPECT_FALSE(storedValue("OpenDialogPath").isValid());
}

TEST_F(AppFixture, TheClockDrawsAUserIdBelowTenMillion)
{
    // Repeated draws from the real clock must each fall within 0 to 9999999.
    for (int i = 0; i < 50; ++i) {
        const int id = drawUserIdFromClock();
        EXPECT_GE(id, 0);
        EXPECT_LT(id, 10000000);
    }
}

TEST_F(AppFixture, StoredValuesAreRestoredAndTheUserIdIsKept)
{
    QDir().mkpath(home.path("gifs"));
    QDir().mkpath(home.path("clips"));
    // The output path keeps its trailing slash both when restored and when written back.
    writeStoredSettings({{"userid", "4242"}, {"OutputPath", home.path("gifs") + '/'},
                         {"OpenDialogPath", home.path("clips")}});
    startProgram();
    EXPECT_EQ(state().userId, 4242);
    EXPECT_EQ(state().dlgSave.initialDir, home.path("gifs") + '/');
    EXPECT_EQ(state().dlgOpen.initialDir, home.path("clips"));
    window().close();
    // A stored non-zero id means the clock is never asked for one.
    EXPECT_EQ(userIdDraws, 0);
    EXPECT_EQ(storedValue("userid").toInt(), 4242);
    EXPECT_EQ(storedValue("OutputPath").toString(), home.path("gifs") + '/');
}

TEST_F(AppFixture, DeletedFoldersFallBackToDocuments)
{
    // Neither folder exists, so both dialogs start in Documents rather than Pictures and Videos.
    writeStoredSettings({{"OutputPath", home.path("gone") + '/'}, {"OpenDialogPath", home.path("gone too")}});
    startProgram();
    EXPECT_EQ(state().dlgSave.initialDir, home.path("Documents"));
    EXPECT_EQ(state().dlgOpen.initialDir, home.path("Documents"));
}

TEST_F(AppFixture, AStoreWithoutOpenDialogPathKeepsVideos)
{
    // A store holding only a user id keeps the first-run defaults for both dialogs.
    writeStoredSettings({{"userid", "7"}});
    startProgram();
    EXPECT_EQ(state().dlgOpen.initialDir, home.path("Videos"));
    EXPECT_EQ(state().dlgSave.initialDir, home.path("Pictures"));
}

TEST_F(AppFixture, ChosenFilesAreStoredWithAndWithoutTrailingSeparatorAndReadBack)
{
    QDir().mkpath(home.path("out"));
    QDir().mkpath(home.path("in"));
    startProgram();
    // Acts as if the user had picked these files; closing stores the folders they are in.
    state().dlgSave.files = {home.path("out/avatar.gif")};
    state().dlgOpen.files = {home.path("in/clip.mp4")};
    window().close();
    // The save folder gets a trailing separator and the open folder none: out/avatar.gif stores
    // the out folder with a slash, while in/clip.mp4 stores the in folder without one.
    EXPECT_EQ(storedValue("OutputPath").toString(), home.path("out") + '/');
    EXPECT_EQ(storedValue("OpenDialogPath").toString(), home.path("in"));

    // create() builds a new program against the same settings, so the stored folders and user id
    // are read back.
    create();
    EXPECT_EQ(state().dlgSave.initialDir, home.path("out") + '/');
    EXPECT_EQ(state().dlgOpen.initialDir, home.path("in"));
    EXPECT_EQ(state().userId, nextUserId);
}

TEST_F(AppFixture, ADrawOfZeroIsDrawnAgainAtTheNextClose)
{
    // A drawn zero is stored as 0. The next run treats it as no id and draws again, giving two
    // draws in all.
    nextUserId = 0;
    startProgram();
    window().close();
    EXPECT_EQ(storedValue("userid").toInt(), 0);
    nextUserId = 99;
    startProgram();
    window().close();
    EXPECT_EQ(userIdDraws, 2);
    EXPECT_EQ(storedValue("userid").toInt(), 99);
}

TEST_F(AppFixture, ClosingTwiceLogsOnceAndWritesTheSettingsOnce)
{
    startProgram();
    window().close();
    // Removing the file after the first close shows whether the second close or Exit writes it
    // again.
    ASSERT_TRUE(QFile::remove(settingsFilePath()));
    window().close();
    window().ui().exit1->trigger();
    EXPECT_EQ(logLines().count(eventLine(" ---> Close the program.")), 1);
    EXPECT_FALSE(QFileInfo::exists(settingsFilePath()));
    EXPECT_EQ(player.calls, (QStringList{"stop", "close"}));
}

TEST_F(AppFixture, ClosingRunsTheSubsystemHooksAfterThePlayer)
{
    create();
    // The hook is added between create() and start(), and must run after the player's stop and
    // close.
    program->context().closingHooks.push_back([this] { player.calls << "frames freed"; });
    program->start();
    window().close();
    EXPECT_EQ(player.calls, (QStringList{"stop", "close", "frames freed"}));
}

TEST_F(AppFixture, ClosingWithoutAPlayerStillStoresTheSettings)
{
    // No player is handed in, and closing must still store the user id.
    program = std::make_unique<Program>(options(), shell, dialogs, nullptr);
    program->start();
    window().close();
    EXPECT_EQ(storedValue("userid").toInt(), nextUserId);
}

} // namespace
} // namespace lw::test
