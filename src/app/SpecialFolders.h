#pragma once

#include <QString>

namespace lw {

class ErrorReporter;

enum class SpecialFolder { Documents, Pictures, Videos, AppData };

// The user's folder, created when missing; empty when the desktop names
// none or it cannot be made.
QString getSpecialFolder(SpecialFolder folder, ErrorReporter& reporter);

} // namespace lw
