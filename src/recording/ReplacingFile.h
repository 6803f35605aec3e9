#pragma once

#include <string>
#include <string_view>

namespace lw {

class GifDocument;

// Writes a whole file so that the name never shows a half-written file:
// the bytes go to a new file beside the target, which then takes the
// target's name in one step. On failure the temporary file is removed, the
// previous file under the name is left as it was, and std::runtime_error
// says what went wrong.
void writeFileReplacing(const std::string& path, std::string_view bytes);

// 0 when a file can be made beside the target, as the writing above will
// make one, otherwise the errno that stopped it. Nothing is left behind.
int canCreateBeside(const std::string& path);

// The document's GIF file, written the same way.
void saveGifReplacing(GifDocument& document, const std::string& path);

} // namespace lw
