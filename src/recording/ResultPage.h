#pragma once

#include <string>

namespace lw {

// The preview page written beside out.gif: six lines, each ended by CR LF.
std::string previewPageText();

} // namespace lw
