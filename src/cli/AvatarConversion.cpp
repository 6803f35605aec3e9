/*
 * Turns sampled video pictures into avatar GIF frames on a worker pool. The calling thread decodes
 * forward through the samples and queues one job per picture; each job cuts and scales its region
 * with its worker's own FrameGrab, then composes and reduces that forward step. Once the forward
 * pass is drained, the extra steps for the way back are queued and read the regions already
 * stored. Jobs write only their own slots in `regions` and `frames`, and the frames are appended
 * in step order after both passes finish.
 */
#include "AvatarConversion.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include "AssemblyPlan.h"
#include "DetachedFrame.h"
#include "FrameComposer.h"
#include "FrameGrab.h"
#include "FrameSampler.h"
#include "GifDocument.h"
#include "VideoDecoder.h"
#include "WorkerPool.h"

namespace lw {
namespace {

// Everything the jobs share; each job writes only its own slots.
struct Conversion {
    Conversion(const AssemblyJob& j, int sampleCount)
        : job(j), steps(assemblySteps(sampleCount, j.alternate)), avatar{j.avatarWidth, j.avatarHeight},
          destination(destinationRect(j.crop, fitCropIntoBox(j.crop, j.avatarWidth, j.avatarHeight),
                                      j.avatarWidth, j.avatarHeight)),
          regions(static_cast<std::size_t>(sampleCount)), frames(steps.size())
    {
    }

    const AssemblyJob& job;
    std::vector<AssemblyStep> steps;
    PixelSize avatar;
    PixelBounds destination;
    std::vector<Bitmap> regions;
    std::vector<std::unique_ptr<GifFrame>> frames;
    std::vector<std::unique_ptr<FrameGrab>> grabs; // one per worker
    std::atomic<int> done{0};

    void reduceStep(std::size_t step)
    {
        // Several steps can map to the same frame index when alternating, which is why regions are
        // indexed by frame rather than by step.
        const std::size_t frame = static_cast<std::size_t>(steps[step].frame);
        const Bitmap picture = composeFrame(regions[frame], avatar, destination, job.options.transparent);
        // Only the way back reads a region twice.
        if (!job.alternate)
            regions[frame] = Bitmap();
        // Only step 0 is flagged, so the first GIF frame alone gets the first-frame treatment in
        // makeAvatarFrame.
        frames[step] = makeAvatarFrame(picture, job, step == 0);
        ++done;
    }
};

} // namespace

void convertClip(VideoDecoder& decoder, const std::vector<int>& sampleMs, const AssemblyJob& job,
                 int workerThreads, GifDocument& document, const ConversionProgress& progress)
{
    const VideoInfo& info = decoder.info();
    const int count = static_cast<int>(sampleMs.size());
    Conversion c(job, count);
    const int total = static_cast<int>(c.steps.size());
    const auto report = [&] {
        if (progress)
            progress(c.done.load(), total);
    };

    // A short queue: each waiting job holds a decoded video picture.
    WorkerPool pool(workerThreads, static_cast<std::size_t>(std::max(workerThreads, 1)) + 1);
    const CapturePlan plan = capturePlan(job.crop, job.avatarWidth, job.avatarHeight, info.width, info.height);
    for (int w = 0; w < pool.workerCount(); ++w)
        c.grabs.push_back(std::make_unique<FrameGrab>(plan, info.width, info.height, info.quarterTurns));

    // Forward: the steps of the first pass are the samples in order.
    FrameSampler sampler(decoder, sampleMs);
    FrameSampler::Sample sample;
    while (sampler.next(sample)) {
        // The job holds its own reference to the picture, so the sampler can decode the next one
        // while this one is still queued.
        std::shared_ptr<AVFrame> picture(refFrame(*sample.frame->picture).release(), FrameDeleter());
        const std::size_t index = sample.index;
        pool.submit([&c, picture, index](int worker) {
            c.regions[index] = c.grabs[static_cast<std::size_t>(worker)]->region(*picture);
            c.reduceStep(index);
        });
        report();
    }
    pool.wait(report);

    // Backward: every region is there now.
    for (std::size_t step = sampleMs.size(); step < c.steps.size(); ++step) {
        pool.submit([&c, step](int) { c.reduceStep(step); });
        report();
    }
    pool.wait(report);

    // Frames are appended in step order whatever order the jobs finished in.
    for (std::unique_ptr<GifFrame>& frame : c.frames)
        document.addFrame(std::move(frame));
}

} // namespace lw
