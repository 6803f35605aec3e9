#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

namespace lw {

struct AppContext;

struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The per-user store: organisation Quillmark, application Flickerlane, under
// the user's configuration folder (XDG_CONFIG_HOME, else ~/.config).
QString settingsFilePath();

// Restores userid and the two dialog folders. A missing store is no failure;
// an unreadable one or a value of the wrong type throws SettingsError and
// leaves what was read before it.
void readSettings(AppContext& app);

// Stores userid (drawing one first while it is 0) and the folders of the
// files chosen in the dialogs. A failure is reported, never thrown; values
// not written keep what the store held.
void writeSettings(AppContext& app);

// A whole number from 0 up to but excluding 10000000, seeded from the clock.
int drawUserIdFromClock();

} // namespace lw
