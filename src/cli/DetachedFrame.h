#pragma once

#include <memory>

#include "Bitmap.h"
#include "GifAssembly.h"
#include "GifFrame.h"

namespace lw {

// One avatar picture made into a GIF frame exactly as the assembly appends
// it (gifAnimateAddImage under the job's options), but apart from the
// output document, so frames can be reduced side by side and appended in
// order afterwards. `first` says whether it becomes the document's frame 0,
// which carries the loop extension.
std::unique_ptr<GifFrame> makeAvatarFrame(const Bitmap& picture, const AssemblyJob& job, bool first);

} // namespace lw
