#pragma once

namespace lw {

struct AppContext;

// Runs once, whoever asks first (Exit, the close button, Switch Converter,
// a confirmed error): logs, stops the player, frees what the subsystems
// hold, stores the settings. Always allows the close.
bool formCloseQuery(AppContext& app);

} // namespace lw
