/*
 * Runs the program's closing sequence at most once, guarded by the shared closing flag.
 */
#include "Closing.h"

#include "AppContext.h"
#include "MediaPlayer.h"
#include "ProgramState.h"
#include "Settings.h"

namespace lw {

bool formCloseQuery(AppContext& app)
{
    ProgramState& state = app.state;
    if (state.closingFlag)
        return true;
    state.eventLog.logEvent(" ---> Close the program.");
    // The flag is set before the player is stopped, so a close requested again from inside the
    // sequence returns at once.
    state.closingFlag = true;
    if (app.player) {
        app.player->stop();
        app.player->close();
    }
    // Hooks run after the player is closed and before the settings are written, in the order they
    // were added.
    for (const auto& hook : app.closingHooks)
        hook();
    if (state.avatarGif) {
        state.avatarGif->clear();
        state.avatarGif.reset();
    }
    writeSettings(app);
    return true;
}

} // namespace lw
