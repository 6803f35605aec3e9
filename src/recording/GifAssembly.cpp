/*
 * Turns the captured regions into GIF frames. For each planned step, assembleFrames composes the
 * avatar picture, hands it to a FrameAdder, and reports progress through the events. A frame that
 * fails to be added is reported and skipped. Any other exception ends the loop and is returned as
 * the outcome.
 */
#include "GifAssembly.h"

#include <exception>

#include "AssemblyPlan.h"
#include "FrameComposer.h"
#include "GifAnimateAddImage.h"

namespace lw {
namespace {

// Catches the adder's exceptions so one bad frame does not stop the assembly. Without a
// frameFailed handler, the failure passes unreported.
void addOne(GifDocument& document, const Bitmap& picture, const AssemblyJob& job,
            const AssemblyEvents& events, const FrameAdder& addFrame)
{
    try {
        // The delay handed on is the capture interval, so each frame lasts as long as the
        // recording spaced it.
        addFrame(document, picture, transparentColorFor(job.options),
                 captureIntervalMs(job.frameRate), job.options.loop);
    } catch (const std::exception& e) {
        if (events.frameFailed)
            events.frameFailed(e.what());
    }
}

} // namespace

FrameAdder encoderFrameAdder()
{
    return [](GifDocument& document, const Bitmap& picture, std::optional<ColorValue> transparent,
              int delayMs, bool loop) {
        // The delay is narrowed to 16 bits for the encoder call.
        gifAnimateAddImage(document, picture, transparent, static_cast<std::uint16_t>(delayMs), loop);
    };
}

AssemblyOutcome assembleFrames(GifDocument& document, const std::vector<Bitmap>& regions,
                               const AssemblyJob& job, const AssemblyEvents& events,
                               const FrameAdder& addFrame)
{
    try {
        // Fit and destination depend only on the job, so they are computed once for all frames.
        const FitSize fit = fitCropIntoBox(job.crop, job.avatarWidth, job.avatarHeight);
        const PixelBounds destination =
            destinationRect(job.crop, fit, job.avatarWidth, job.avatarHeight);
        const PixelSize avatar{job.avatarWidth, job.avatarHeight};
        for (const AssemblyStep& step :
             assemblySteps(static_cast<int>(regions.size()), job.alternate)) {
            // step.frame stays within regions because assemblySteps was given regions.size().
            const Bitmap picture = composeFrame(regions[static_cast<std::size_t>(step.frame)],
                                                avatar, destination, job.options.transparent);
            addOne(document, picture, job, events, addFrame);
            if (events.progress)
                events.progress(step.gauge);
        }
    } catch (const std::exception& e) {
        // Exceptions that reach here come from outside addOne, for example from composing a
        // picture or from a progress handler.
        return {false, e.what()};
    }
    // A default outcome means completed, with no failure text.
    return {};
}

std::string frameAddFailedMessage()
{
    return "GifAnimateAddImage function failed";
}

std::string assemblyFailedMessage(int frameCount)
{
    return "Error converting recorded Bitmaps to GIF (number of bitmaps: " +
           std::to_string(frameCount) + ")";
}

} // namespace lw
