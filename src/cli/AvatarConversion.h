#pragma once

#include <functional>
#include <vector>

#include "GifAssembly.h"

namespace lw {

class GifDocument;
class VideoDecoder;

// Called in the converting thread as GIF frames get done.
using ConversionProgress = std::function<void(int done, int total)>;

// Takes the frames on screen at `sampleMs` (rising) from the decoder,
// reading the video forward once, and appends the avatar frames to the
// document: each region scaled, composed, reduced and given its extensions
// exactly as the window's assembly does, forward and then, with
// alternation, backward. Only avatar-sized regions are kept, whatever the
// clip's length. With worker threads, regions are scaled and frames reduced
// on them while this thread decodes; with none, this thread does it all. The
// document gets the same frames in the same order either way. Throws on the
// first failure.
void convertClip(VideoDecoder& decoder, const std::vector<int>& sampleMs, const AssemblyJob& job,
                 int workerThreads, GifDocument& document, const ConversionProgress& progress = {});

} // namespace lw
