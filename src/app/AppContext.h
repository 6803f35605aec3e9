#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace lw {

class Dialogs;
class ErrorReporter;
class MediaPlayer;
class Shell;
struct ProgramState;

// What the window's start-up, commands and closing work with.
struct AppContext {
    ProgramState& state;
    ErrorReporter& reporter;
    Shell& shell;
    Dialogs& dialogs;
    MediaPlayer* player;       // null until a player is plugged in
    QString appDir;            // the executable's folder
    QString dataDir;           // loopwright-data beside the executable
    QStringList arguments;     // command line without the program name
    std::function<int()> drawUserId;
    // Run by the closing sequence after the player has been closed, in order
    // (captured frames and other subsystem objects are freed here).
    std::vector<std::function<void()>> closingHooks;
};

} // namespace lw
