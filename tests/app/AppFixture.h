/*
 * Sets up each app test. TempHome points HOME and the XDG folders at a fresh temporary folder and
 * restores them afterwards. AppFixture builds ProgramOptions with a fixed time stamp and a counted
 * user-id draw, and creates a Program over a fake shell, fake dialogs and a player that records
 * transport calls. Tests set dataDir or arguments first, then call create() or startProgram(), and
 * read the event log and the settings store through the helpers.
 */
#pragma once

// A program started in a temporary home, with the desktop seams answered by
// fakes and a fixed time stamp.

#include "FakeSeams.h"
#include "MainWindow.h"
#include "MediaPlayer.h"
#include "Program.h"
#include "Settings.h"
#include "Skin.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace lw::test {

inline const char* const kStamp = "12:00:00";

// HOME and the XDG folders inside a temporary folder for one test.
class TempHome {
public:
    TempHome()
    {
        // Each variable's old value, and whether it was set at all, are saved first, so the
        // destructor can tell an empty value from an unset one.
        for (const char* name : kVariables)
            saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv("HOME", dir_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (dir_.path() + "/.config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (dir_.path() + "/.local/share").toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", dir_.path().toLocal8Bit());
    }
    ~TempHome()
    {
        // Variables that were not set before are removed, not set to an empty value.
        for (const Saved& s : saved_) {
            if (s.wasSet)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }
    QString path(const QString& rest = {}) const { return rest.isEmpty() ? dir_.path() : dir_.path() + '/' + rest; }

private:
    static constexpr const char* kVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"};
    struct Saved {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    // The temporary folder is removed when TempHome is destroyed, after the destructor body has
    // restored the variables.
    QTemporaryDir dir_;
    std::vector<Saved> saved_;
};

// Answers every query with empty or zero values, and open always fails. play, pause, stop, close
// and positionSetTime append their names to calls, so tests can check the order of player
// commands.
class CallRecordingPlayer final : public MediaPlayer {
public:
    bool open(const QString&, QString*) override { return false; }
    QString filenameOrUrl() const override { return file; }
    int durationMs() const override { return 0; }
    int videoWidth() const override { return 0; }
    int videoHeight() const override { return 0; }
    void play() override { calls << "play"; }
    void pause() override { calls << "pause"; }
    void stop() override { calls << "stop"; }
    void close() override { calls << "close"; }
    int positionGetTime() const override { return 0; }
    void positionSetTime(int) override { calls << "positionSetTime"; }
    QImage frameGetCurrent() override { return {}; }

    QStringList calls;
    QString file; // as if open: what filenameOrUrl reports
};

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // ASSERT_TRUE inside a void helper returns from the helper on failure and marks the test
    // failed, but the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

struct AppFixture : ::testing::Test {
    TempHome home;
    FakeShell shell;
    FakeDialogs dialogs;
    CallRecordingPlayer player;
    QString dataDir = LW_DATA_DIR;
    QStringList arguments;
    int userIdDraws = 0;
    int nextUserId = 1234567;
    std::unique_ptr<Program> program;

    // Tests see the windows with the fonts and stylesheet users see.
    AppFixture() { applySkin(*qApp); }

    ProgramOptions options()
    {
        ProgramOptions o;
        o.arguments = arguments;
        o.appDir = home.path("bin");
        o.dataDir = dataDir;
        // Each draw adds one to userIdDraws and returns nextUserId, so a test can choose the id
        // and see how often one was drawn.
        o.drawUserId = [this] {
            ++userIdDraws;
            return nextUserId;
        };
        o.timeStamp = [] { return QString(kStamp); };
        return o;
    }

    Program& create()
    {
        // The Program takes the fixture's fakes by reference and the player by pointer. Because
        // program is declared after them, it is destroyed first and they outlive it.
        program = std::make_unique<Program>(options(), shell, dialogs, &player);
        return *program;
    }

    Program& startProgram()
    {
        create().start();
        return *program;
    }

    ProgramState& state() { return program->state(); }
    MainWindow& window() { return program->mainWindow(); }
    const QStringList& logLines() { return program->state().eventLog.lines(); }

    QStringList errorLines()
    {
        QStringList errors;
        // Error lines are picked out by their marker text. errorLine builds the matching form:
        // stamp, marker, message, then CODELINEMARK and its mark.
        for (const QString& line : logLines())
            if (line.contains("-> !!! ERROR: "))
                errors << line;
        return errors;
    }

    static QString errorLine(const char* message, const char* mark)
    {
        return QString(kStamp) + "-> !!! ERROR: " + message + " CODELINEMARK: " + mark;
    }

    static QString eventLine(const char* text) { return QString(kStamp) + text; }

    void writeStoredSettings(const QMap<QString, QString>& values)
    {
        QSettings store(settingsFilePath(), QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it)
            store.setValue(it.key(), it.value());
        store.sync();
    }

    QVariant storedValue(const char* key)
    {
        return QSettings(settingsFilePath(), QSettings::IniFormat).value(key);
    }
};

} // namespace lw::test
