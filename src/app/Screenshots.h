#pragma once

#include <QString>

namespace lw {

class Program;

// Renders the main window, the About window and the error dialog as PNG
// files into `dir`, for the documentation. True when all were written.
bool writeScreenshots(Program& program, const QString& dir);

} // namespace lw
