#pragma once

#include <memory>

namespace lw {

class CropController;
struct AppContext;
struct MainWindowUi;

// The crop editor on the window's four crop fields and its video area, with
// the program's event log, error report, player and transport state behind
// it. When the video area is the player's VideoView, presses, movements and
// releases of the left button on the picture reach the editor.
std::unique_ptr<CropController> makeCropController(AppContext& app, MainWindowUi& ui);

} // namespace lw
