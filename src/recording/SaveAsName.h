#pragma once

#include <QString>

namespace lw {

// The name a Save As writes to: ".gif" is appended unless the name already
// ends in a full stop and three characters (whatever they are), so
// "clip.png" stays, "clip.jpeg" becomes "clip.jpeg.gif".
QString saveAsFileName(const QString& chosen);

} // namespace lw
