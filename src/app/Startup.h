#pragma once

#include <functional>

namespace lw {

struct AppContext;
struct MainWindowUi;

// Which command the third menu's only item runs.
struct ThirdMenuActions {
    std::function<void()> eventsLog;
    std::function<void()> switchConverter;
};

// Main window start-up, in order: the third menu by the first argument, the
// GIF document, the dialogs' folders, the folders, the settings, the
// getting-started picture. Each failure is reported and start-up goes on.
void formCreate(AppContext& app, MainWindowUi& ui, const ThirdMenuActions& actions);

// Just before the window first shows: the folders again and the open
// dialog's filter.
void formShow(AppContext& app);

// Without a first argument the converter menu becomes "Tools", "Events Log".
void applyThirdMenuRule(AppContext& app, MainWindowUi& ui, const ThirdMenuActions& actions);
void createStartupFolders(AppContext& app);
void loadGettingStartedPicture(AppContext& app, MainWindowUi& ui);

} // namespace lw
