#include "DetachedFrame.h"

#include "GifAnimateAddImage.h"
#include "GifDocument.h"
#include "OutputOptions.h"

namespace lw {

std::unique_ptr<GifFrame> makeAvatarFrame(const Bitmap& picture, const AssemblyJob& job, bool first)
{
    GifDocument scratch;
    configureDocument(scratch, job.options);
    // In the scratch document every frame is frame 0; only the real first
    // one may take the loop extension.
    gifAnimateAddImage(scratch, picture, transparentColorFor(job.options),
                       static_cast<std::uint16_t>(captureIntervalMs(job.frameRate)),
                       job.options.loop && first);
    return scratch.takeFrame(0);
}

} // namespace lw
