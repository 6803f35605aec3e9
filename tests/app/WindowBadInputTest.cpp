// The window against files from anywhere, one program per row: a video
// picked in the open dialog either opens or is refused with a message box,
// a failed write is reported, start-up survives broken data files, and in
// every row the program keeps running while an earlier out.gif, a saved
// avatar and the settings keep what they held.

#include "AppFixture.h"
#include "CropField.h"
#include "ErrorDialog.h"
#include "GifRead.h"
#include "PlayerWait.h"
#include "SmallDisk.h"
#include "TempDir.h"
#include "VideoFixtures.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <variant>

namespace lw::test {
namespace {

namespace fs = std::filesystem;
using namespace testvideo;

const QByteArray kEarlierGif = "an avatar made before";
const QByteArray kSavedAvatar = "an avatar the user saved";

// Videos every row may use, written once.
struct SharedVideos {
    TempDir dir;
    std::string clip = dir.file("clip.mkv");   // 160x120, 2 s: opened before each bad file
    std::string h264 = dir.file("source.mp4"); // 64x48, 3 s: the broken copies come from it
    SharedVideos()
    {
        writeLosslessVideo(clip, silentRecipe(160, 120, 2000, Pattern::Moving));
        writeH264Video(h264, silentRecipe(64, 48, 3000));
    }
    static const SharedVideos& get()
    {
        static const SharedVideos videos;
        return videos;
    }
};

QString qs(const std::string& s) { return QString::fromStdString(s); }

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One program in its own home, with the earlier files in place.
struct Scene {
    TempHome home;
    FakeShell shell;
    FakeDialogs dialogs;
    QString dataDir = LW_DATA_DIR;
    std::unique_ptr<Program> program;
    std::optional<SmallDisk> disk;
    QStringList reports;   // failure reports, in the order shown
    QString skipReason;    // set by a row that cannot be arranged here
    // The settings after the close.
    int userId = 4242;
    QString outputPath = home.path("Pictures") + '/';
    QTimer reportCloser;

    QString videos() const { return home.path("videos"); }
    QString workDir() const { return home.path(".local/share/Quillmark/Loopwright"); }
    QString outGif() const { return workDir() + "/out.gif"; }
    QString savedAvatar() const { return home.path("Pictures/kept.gif"); }
    std::string videoPath(const std::string& name) const { return (videos() + '/').toStdString() + name; }

    Scene()
    {
        QDir().mkpath(videos());
        writeFile(outGif(), kEarlierGif);
        writeFile(savedAvatar(), kSavedAvatar);
        QDir().mkpath(home.path("Pictures"));
        QSettings store(settingsFilePath(), QSettings::IniFormat);
        store.setValue("userid", 4242);
        store.setValue("OutputPath", home.path("Pictures") + '/');
        store.setValue("OpenDialogPath", videos());
        store.sync();
        // Every failure report is read and dismissed with the window's close
        // button, which leaves the program running (OK would end it).
        reportCloser.setInterval(10);
        QObject::connect(&reportCloser, &QTimer::timeout, [this] {
            if (auto* report = qobject_cast<ErrorDialog*>(QApplication::activeModalWidget())) {
                reports << report->message();
                report->close();
            }
        });
        reportCloser.start();
    }

    void start()
    {
        ProgramOptions o;
        o.appDir = home.path("bin");
        o.dataDir = dataDir;
        o.drawUserId = [] { return 777; };
        o.timeStamp = [] { return QString(kStamp); };
        program = std::make_unique<Program>(o, shell, dialogs);
        program->start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->mainWindow()));
        runEvents(30);
    }

    const MainWindowUi& ui() { return program->mainWindow().ui(); }
    MediaPlayer& player() { return program->player(); }

    void open(const QString& path)
    {
        dialogs.fileAnswers.push_back(path);
        QTest::mouseClick(ui().openButton, Qt::LeftButton);
    }

    // Records the first second of the open video; returns once the result
    // is written or reported.
    void recordOneSecond()
    {
        ui().timeEnd->setText("00:00:01");
        QTest::keyClick(ui().timeEnd, Qt::Key_Return);
        QTest::mouseClick(ui().startConvertButton, Qt::LeftButton);
        ASSERT_TRUE(ui().timer1->isActive()) << "recording";
        ASSERT_TRUE(waitUntil([&] { return !ui().timer1->isActive(); }, 8000));
        ASSERT_TRUE(waitUntil([&] { return !shell.opened.isEmpty() || !reports.isEmpty(); }, 20000));
    }

    void saveAs(const QString& path)
    {
        dialogs.fileAnswers.push_back(path);
        QTest::mouseClick(ui().saveButton, Qt::LeftButton);
        runEvents(50);
    }
};

// What the user sees after the row's action.
struct Opens {
    int width, height;
};
struct Refused {
    const char* reason; // part of the message box under "Cannot open the video"
};
struct Reported {
    const char* report; // the start of the first failure report
};
using Seen = std::variant<Opens, Refused, Reported>;

// out.gif after the row: the earlier one, or the avatar just recorded.
enum class OutGif { Kept, New };

struct WindowRow {
    const char* what;
    // Prepares the scene before the program starts; gives the file to open,
    // or an empty text when the row opens the shared clip.
    std::string (*arrange)(Scene&);
    Seen seen;
    // After the open: record a second and save the avatar to this path
    // ("" records without saving, nullptr does neither).
    QString (*saveTo)(Scene&) = nullptr;
    OutGif outGif = OutGif::Kept;
};

std::string lossless(Scene& s, const std::string& name, const VideoRecipe& recipe)
{
    const std::string path = s.videoPath(name);
    writeLosslessVideo(path, recipe);
    return path;
}

std::string theClip(Scene&) { return {}; }
QString noSave(Scene&) { return {}; }

const WindowRow kRows[] = {
    {"empty file", [](Scene& s) { writeEmptyFile(s.videoPath("e.mp4")); return s.videoPath("e.mp4"); },
     Refused{"cannot be"}},
    {"truncated video",
     [](Scene& s) {
         writeTruncatedCopy(SharedVideos::get().h264, s.videoPath("t.mp4"), 2000);
         return s.videoPath("t.mp4");
     },
     Refused{"cannot be"}},
    {"text named .mp4", [](Scene& s) { writeTextFile(s.videoPath("x.mp4"), "hello\n"); return s.videoPath("x.mp4"); },
     Refused{"cannot be"}},
    {"audio only", [](Scene& s) { writeAudioOnly(s.videoPath("a.mkv"), 500); return s.videoPath("a.mkv"); },
     Refused{"no video stream"}},
    {"image renamed .avi", [](Scene& s) { writeBmpPicture(s.videoPath("i.avi")); return s.videoPath("i.avi"); },
     Opens{2, 2}},
    {"no frames", [](Scene& s) { return lossless(s, "z.mkv", silentRecipe(16, 16, 0)); }, Refused{"cannot be"}},
    {"1x1", [](Scene& s) { return lossless(s, "one.mkv", silentRecipe(1, 1, 1200)); }, Opens{1, 1}, noSave, OutGif::New},
    {"7680x4320", [](Scene& s) { return lossless(s, "8k.mkv", silentRecipe(7680, 4320, 40)); }, Opens{7680, 4320}},
    {"3x5", [](Scene& s) { return lossless(s, "odd.avi", silentRecipe(3, 5, 1200)); }, Opens{3, 5}, noSave, OutGif::New},
    {"variable frame rate",
     [](Scene& s) {
         VideoRecipe recipe = silentRecipe(16, 16, 1200);
         recipe.variableRate = true;
         return lossless(s, "vfr.mkv", recipe);
     },
     Opens{16, 16}, noSave, OutGif::New},
    {"broken packets in the middle",
     [](Scene& s) {
         writeDamagedMiddleCopy(SharedVideos::get().h264, s.videoPath("b.mp4"));
         return s.videoPath("b.mp4");
     },
     Opens{64, 48}, noSave, OutGif::New},
    {"long file name", [](Scene& s) { return lossless(s, std::string(250, 'n') + ".mkv", silentRecipe(8, 8, 200)); },
     Opens{8, 8}},
    {"name too long for the file system", [](Scene& s) { return s.videoPath(std::string(300, 'n') + ".mkv"); },
     Refused{"too long"}},
    {"non-ASCII and blanks",
     [](Scene& s) { return lossless(s, "Übung mit Ärger 動画.mkv", silentRecipe(8, 8, 200)); }, Opens{8, 8}},
    {"folder",
     [](Scene& s) {
         fs::create_directory(s.videoPath("folder.mp4"));
         return s.videoPath("folder.mp4");
     },
     Refused{"folder"}},
    {"unreadable file",
     [](Scene& s) {
         if (::geteuid() == 0)
             s.skipReason = "root reads a file whatever its permissions say";
         const std::string path = lossless(s, "locked.mkv", silentRecipe(8, 8, 200));
         fs::permissions(path, fs::perms::none);
         return path;
     },
     Refused{"ermission"}},
    {"output folder without write permission", theClip, Reported{"Cannot save GIF to/proc/avatar.gif"},
     [](Scene&) { return QString("/proc/avatar.gif"); }, OutGif::New},
    {"full disk under the work folder",
     [](Scene& s) {
         s.disk.emplace(s.workDir().toStdString());
         if (!s.disk->mounted()) {
             s.skipReason = "a small tmpfs cannot be mounted here (needs root)";
             return std::string();
         }
         writeFile(s.outGif(), kEarlierGif);
         s.disk->fill();
         return std::string();
     },
     Reported{"Cannot save GIF to"}, noSave},
    {"settings file full of garbage",
     [](Scene& s) {
         // Nothing in it can be read: a new id is drawn, no save folder kept.
         s.userId = 777;
         s.outputPath.clear();
         QByteArray garbage;
         for (int i = 0; i < 4096; ++i)
             garbage.append(static_cast<char>((i * 7919 + 13) % 256));
         writeFile(settingsFilePath(), garbage);
         return std::string();
     },
     Opens{160, 120}},
    {"gs.bmp replaced by a text file",
     [](Scene& s) {
         s.dataDir = s.home.path("data");
         QDir().mkpath(s.dataDir);
         for (const QString& name : QDir(LW_DATA_DIR).entryList(QDir::Files))
             QFile::copy(QStringLiteral(LW_DATA_DIR "/") + name, s.dataDir + '/' + name);
         QFile::remove(s.dataDir + "/gs.bmp");
         writeFile(s.dataDir + "/gs.bmp", "this is a text, not a picture\n");
         return std::string();
     },
     Reported{"Could not load Setting Started image"}},
};

void expectOpened(Scene& s, const QString& path, const Opens& size)
{
    EXPECT_TRUE(s.dialogs.boxes.empty()) << s.dialogs.boxes.front().text.toStdString();
    EXPECT_EQ(s.player().filenameOrUrl(), path);
    EXPECT_EQ(s.ui().edWidth->value(), size.width);
    EXPECT_EQ(s.ui().edHeight->value(), size.height);
    EXPECT_TRUE(waitUntil([&] { return !s.player().frameGetCurrent().isNull(); }));
}

void expectRefused(Scene& s, const QString& path, const Refused& refused)
{
    ASSERT_EQ(s.dialogs.boxes.size(), 1u);
    const QString text = s.dialogs.boxes[0].text;
    EXPECT_EQ(s.dialogs.boxes[0].kind, BoxKind::Warning);
    EXPECT_TRUE(text.startsWith("Cannot open the video \"" + QFileInfo(path).fileName() + "\".\n")) << text.toStdString();
    EXPECT_TRUE(text.contains(refused.reason)) << text.toStdString();
    EXPECT_EQ(s.player().filenameOrUrl(), qs(SharedVideos::get().clip)) << "the open video stays";
}

void act(Scene& s, const WindowRow& row, const std::string& file)
{
    s.start();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    s.open(qs(SharedVideos::get().clip));
    ASSERT_EQ(s.player().filenameOrUrl(), qs(SharedVideos::get().clip));
    s.dialogs.boxes.clear();
    const QString path = file.empty() ? qs(SharedVideos::get().clip) : qs(file);
    if (!file.empty())
        s.open(path);

    if (const auto* opens = std::get_if<Opens>(&row.seen))
        expectOpened(s, path, *opens);
    if (const auto* refused = std::get_if<Refused>(&row.seen))
        expectRefused(s, path, *refused);

    if (row.saveTo) {
        s.recordOneSecond();
        const QString target = row.saveTo(s);
        if (!target.isEmpty())
            s.saveAs(target);
    }
    if (const auto* reported = std::get_if<Reported>(&row.seen)) {
        ASSERT_FALSE(s.reports.isEmpty());
        EXPECT_TRUE(s.reports.front().startsWith(reported->report)) << s.reports.front().toStdString();
    } else {
        EXPECT_TRUE(s.reports.isEmpty()) << s.reports.join('\n').toStdString();
    }
}

void expectNothingLost(Scene& s, const WindowRow& row)
{
    EXPECT_TRUE(s.program->mainWindow().isVisible()) << "the program keeps running";
    EXPECT_EQ(readBytes(s.savedAvatar()), kSavedAvatar);
    if (row.outGif == OutGif::Kept)
        EXPECT_EQ(readBytes(s.outGif()), kEarlierGif) << "out.gif from before";
    else
        EXPECT_GE(decodeGifFile(s.outGif().toStdString()).frames.size(), 5u) << "the avatar just recorded";
    s.program->mainWindow().close();
    EXPECT_FALSE(s.program->mainWindow().isVisible());
    // The close writes the settings again: the user's id stays, and the save
    // folder is the last one chosen.
    QSettings store(settingsFilePath(), QSettings::IniFormat);
    EXPECT_EQ(store.value("userid").toInt(), s.userId);
    const QString saved = row.saveTo ? row.saveTo(s) : QString();
    EXPECT_EQ(store.value("OutputPath").toString(),
              saved.isEmpty() ? s.outputPath : QFileInfo(saved).absolutePath() + '/');
}

TEST(WindowBadInput, EachRowIsShownAndNothingIsLost)
{
    for (const WindowRow& row : kRows) {
        SCOPED_TRACE(row.what);
        Scene scene;
        const std::string file = row.arrange(scene);
        if (!scene.skipReason.isEmpty()) {
            std::printf("[ row skipped ] %s: %s\n", row.what, qPrintable(scene.skipReason));
            continue;
        }
        act(scene, row, file);
        expectNothingLost(scene, row);
    }
}

} // namespace
} // namespace lw::test
