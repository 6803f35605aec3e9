/*
 * Carries out `convert`: parseConvertArguments turns the words into a ConvertRequest, then convert
 * checks the output folder, opens the video, plans the sample times and the crop against the
 * video's length and size, and refuses early when memory would run short. The frames are then
 * reduced by cores - 1 workers into one GifDocument while a ProgressBar on stderr follows them,
 * and the document is saved so that it replaces the output only when complete. Failures surface as
 * CliError carrying their exit status, which runConvertCommand prints with the command's name; any
 * other exception is reported as bad input.
 */
#include "ConvertCommand.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <thread>
#include <unistd.h>

#include "AvatarConversion.h"
#include "ClipPlan.h"
#include "CliError.h"
#include "ConvertRequest.h"
#include "GifDocument.h"
#include "MemoryBudget.h"
#include "MediaInput.h"
#include "OutputCheck.h"
#include "OutputOptions.h"
#include "ProgressBar.h"
#include "ReplacingFile.h"
#include "VideoDecoder.h"
#include "VideoError.h"

namespace lw {
namespace {

int coreCount(const ConvertRequest& request)
{
    // An explicit --threads, already held to 1..kMaxThreads by the parser, wins over the machine's
    // count.
    if (request.threads > 0)
        return request.threads;
    // hardware_concurrency may report 0 when the count is unknown; the clamp turns that into 1,
    // and a count above kMaxThreads into kMaxThreads.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxThreads);
}

std::unique_ptr<VideoDecoder> openVideo(const std::string& path, int cores)
{
    // Our one-line message says what went wrong; the library's own lines
    // about damaged input would only bury it.
    quietFfmpegLogs(AV_LOG_QUIET);
    try {
        return std::make_unique<VideoDecoder>(path, cores);
    } catch (const VideoError& e) {
        // badInput throws, so a decoder error leaves this function as a CliError with the
        // bad-input status and the path in its text.
        badInput("cannot read " + path + ": " + e.what());
    }
}

// Refused up front: running out of memory half-way would waste the decoding
// and may bring the kernel's out-of-memory killer instead of a message.
void refuseWithoutMemory(const ConvertRequest& request, std::size_t samples, int workers)
{
    // The need depends on how many frames the plan samples, the avatar size, --alternate and how
    // many workers run at once; memoryShortage gives a message only when that need cannot be met.
    const AvatarMemory need = conversionMemoryNeed(static_cast<std::int64_t>(samples), request.avatarWidth,
                                                   request.avatarHeight, request.alternate, workers);
    if (const auto refusal = memoryShortage(need, request.avatarWidth, request.avatarHeight))
        badInput(*refusal);
}

void convert(const ConvertRequest& request)
{
    // Checked before the video is opened, so a bad output path fails at once rather than after the
    // whole decode.
    checkOutputWritable(request.output);
    // The decoder spreads its pictures over every core; this thread feeds it
    // and the workers scale and reduce the frames taken, so decoding and
    // reducing overlap. One core does everything in this thread.
    const int cores = coreCount(request);
    const std::unique_ptr<VideoDecoder> decoder = openVideo(request.input, cores);
    const VideoInfo& info = decoder->info();
    // Start, end and crop meet the real video here; while parsing only their form was checked.
    const ClipPlan plan = planClip(request, info.durationMs, info.width, info.height);
    // Workers are cores - 1 because this thread feeds the decoder; with --threads 1 the count is
    // 0.
    refuseWithoutMemory(request, plan.sampleMs.size(), cores - 1);

    AssemblyJob job;
    job.crop = plan.crop;
    job.avatarWidth = request.avatarWidth;
    job.avatarHeight = request.avatarHeight;
    job.frameRate = request.framesPerSecond;
    job.alternate = request.alternate;

    GifDocument document;
    // The document takes the job's output options before any frame goes in.
    configureDocument(document, job.options);
    // Drawn only for an interactive stderr and without --quiet, so redirected output gets no
    // carriage-return lines.
    ProgressBar bar(stderr, !request.quiet && ::isatty(STDERR_FILENO));
    try {
        convertClip(*decoder, plan.sampleMs, job, cores - 1, document,
                    [&](int done, int total) { bar.update(done, total); });
    } catch (const std::exception& e) {
        // Ends the bar's line so the error text starts on a fresh one.
        bar.finish(0, 0);
        badInput("cannot convert " + request.input + ": " + e.what());
    }
    // On success the bar is drawn full, with the document's frame count as both done and total.
    bar.finish(document.frameCount(), document.frameCount());
    try {
        // Save failures become bad input (exit status 1) with their message as it is.
        saveGifReplacing(document, request.output);
    } catch (const std::exception& e) {
        badInput(e.what());
    }
    // The summary goes to stdout, apart from the bar on stderr.
    if (!request.quiet)
        std::printf("%s: %d frames of %dx%d\n", request.output.c_str(), document.frameCount(),
                    job.avatarWidth, job.avatarHeight);
}

} // namespace

std::string convertUsage()
{
    return R"(usage: loopwright-cli convert VIDEO -o OUT.gif [options]

Turns a stretch of VIDEO into a looping animated GIF avatar: the frames on
screen at start, start + 1/fps, ... before the end, each cut to the crop,
fitted into the avatar size (margins of another aspect stay transparent),
reduced to 256 colours with Floyd-Steinberg dithering.

options:
  -o, --output OUT.gif  where the GIF goes; it appears there only when complete
  --start T             clip start (default: the start of the video)
  --end T               clip end (default: the end of the video; later ends
                        are taken as the end of the video)
  --crop L,T,W,H        crop rectangle in video pixels (default: the whole
                        picture); a crop reaching outside the picture is
                        refused, not clipped
  --fps N               frames per second, 1 to 30 (default 10)
  --size WxH            avatar size, also W*H, 1 to 65535 each (default 100*100)
  --alternate           play forward, then backward
  --threads N           cores to use, 1 to 64 (default: all); the GIF is the
                        same whatever the number
  -q, --quiet           no progress bar, no summary
  -h, --help            this text

T is hh:mm:ss, hh:mm:ss.mmm or seconds (90, 1.5).
Exit status: 0 done, 1 the video or the output cannot be used, 2 bad usage.
)";
}

int runConvertCommand(const std::vector<std::string>& args)
{
    try {
        const ConvertRequest request = parseConvertArguments(args);
        // Help ends the command before any file is touched.
        if (request.help) {
            std::fputs(convertUsage().c_str(), stdout);
            return 0;
        }
        convert(request);
        return 0;
    } catch (const CliError& e) {
        // The pointer to --help is added only for bad usage; bad input concerns the video or the
        // output, which the help text cannot mend.
        std::fprintf(stderr, "loopwright-cli convert: %s%s\n", e.what(),
                     e.status() == kExitBadUsage ? " (see loopwright-cli convert --help)" : "");
        return e.status();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "loopwright-cli convert: %s\n", e.what());
        // Anything not thrown as CliError, such as an allocation failure, is reported as bad
        // input.
        return kExitBadInput;
    }
}

} // namespace lw
