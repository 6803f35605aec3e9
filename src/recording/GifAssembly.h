#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AvatarGeometry.h"
#include "Bitmap.h"
#include "GifEnums.h"
#include "OutputOptions.h"

namespace lw {

class GifDocument;

// Everything the assembly needs besides the captured regions.
struct AssemblyJob {
    CropRect crop;
    int avatarWidth = 0;
    int avatarHeight = 0;
    int frameRate = 10;
    bool alternate = false;
    OutputOptions options;
};

// Appends one composed avatar picture as a GIF frame: the transparent colour
// (or none), the delay in milliseconds and whether the first frame gets the
// endless-loop extension. Failures are thrown.
using FrameAdder = std::function<void(GifDocument& document, const Bitmap& picture,
                                      std::optional<ColorValue> transparent, int delayMs,
                                      bool loop)>;

// The encoder's own frame adding (gifAnimateAddImage).
FrameAdder encoderFrameAdder();

struct AssemblyEvents {
    // The gauge value (0 to 100) after each added frame.
    std::function<void(int gauge)> progress;
    // One frame could not be added; the assembly goes on with the next.
    std::function<void(const std::string& reason)> frameFailed;
};

struct AssemblyOutcome {
    bool completed = true;   // false: a failure broke off the loop
    std::string failure;     // its reason
};

// Composes every captured region (forward, then backward with alternation)
// centred on the avatar background and appends it to the document. Frames
// added before a failure stay in the document.
AssemblyOutcome assembleFrames(GifDocument& document, const std::vector<Bitmap>& regions,
                               const AssemblyJob& job, const AssemblyEvents& events,
                               const FrameAdder& addFrame);

// The messages the window reports for the two kinds of failure.
std::string frameAddFailedMessage();
std::string assemblyFailedMessage(int frameCount);

} // namespace lw
