#pragma once

// Opening a media file and the decoder of one of its streams; shared by the
// picture and the sound readers, which each hold their own input.

#include "FfmpegPtr.h"

#include <cstdint>
#include <string>

namespace lw {

// The largest picture a decoder may allocate: a 16K panorama (15360 x 7680)
// still opens, while a few damaged bytes that claim 16352 x 15168 cannot make
// the library take gigabytes for pictures nobody could use.
constexpr std::int64_t kMaxPicturePixels = std::int64_t{1} << 27;

// Throws VideoError with a sentence for the user when the file cannot be read.
InputContextPtr openInput(const std::string& path);

// The first video stream that is a real picture track (not cover art); -1 when none.
int findVideoStream(const AVFormatContext& input);
int findAudioStream(const AVFormatContext& input);

// threads: 0 lets the library pick one per core.
CodecContextPtr openStreamDecoder(const AVStream& stream, int threads);

// Milliseconds from the stream's start; rounded up, so a frame whose exact
// time is 33.3 ms counts as on screen from 34 ms, never before it is due.
int streamTimeToMs(int64_t ts, const AVStream& stream);
// Stream time base units for a millisecond, rounded down.
int64_t msToStreamTime(int ms, const AVStream& stream);

// The duration of the whole file in milliseconds, 0 when unknown.
int mediaDurationMs(const AVFormatContext& input, const AVStream& stream);

// FFmpeg's own messages would flood stderr on damaged input; we report ours.
// The first call sets the level for the whole program, so a program that
// wants another level than errors only calls this before opening anything.
void quietFfmpegLogs(int level = AV_LOG_ERROR);

} // namespace lw
