#pragma once

// Reads the pictures of a video file: forward, frame by frame, and by exact
// seeks. No widget code; the player and the command line both use it.

#include "FfmpegPtr.h"

#include <functional>
#include <string>

namespace lw {

struct VideoInfo {
    int durationMs = 0;
    int width = 0;        // as displayed, after the turn below
    int height = 0;
    int quarterTurns = 0; // clockwise quarter turns that show a stored frame upright
    double frameRate = 0; // average frames per second, 0 when the file does not say
    bool hasAudio = false;
};

// One decoded picture as stored in the file (not yet turned upright).
struct DecodedFrame {
    FramePtr picture;
    int ms = 0; // the time it goes on screen, from the start of the video

    explicit operator bool() const { return picture != nullptr; }
};

class VideoDecoder {
public:
    // threads: decoder threads, 0 for one per core. Throws VideoError with a
    // sentence for the user when the file cannot be opened, has no video
    // stream, has no picture size or yields no picture at all.
    explicit VideoDecoder(const std::string& path, int threads = 0);

    const VideoInfo& info() const { return info_; }

    // The next picture in display order; an empty frame at the end.
    DecodedFrame next();

    // The frame on screen at ms: the last one that goes on screen at or
    // before ms (the first frame for an earlier ms, the last one for a later
    // one). next() goes on with the frame after it.
    DecodedFrame seekExact(int ms);

    // Says which pictures the reader wants: needed(startMs, endMs) gets the
    // time a picture goes on screen and the time the next one does. Pictures
    // it declines and that no other picture refers to are not decoded at
    // all (where the codec can tell); others are decoded and returned as
    // usual. An empty function wants everything.
    using Wanted = std::function<bool(int startMs, int endMs)>;
    void setWanted(Wanted needed) { wanted_ = std::move(needed); }

    // Time the picture after the ones returned so far goes on screen; -1 when unknown.
    int nextFrameMs();

private:
    FramePtr decodeOne();
    void sendPacket();
    DecodedFrame stamp(FramePtr picture);
    DecodedFrame take();
    DecodedFrame scanTo(int ms, DecodedFrame kept, bool* late);
    DecodedFrame remember(DecodedFrame f);
    DecodedFrame findExact(int ms);
    bool decodeForwardReaches(int ms) const;
    void seekBefore(int ms);

    InputContextPtr input_;
    CodecContextPtr codec_;
    AVStream* stream_ = nullptr;
    PacketPtr packet_;
    VideoInfo info_;
    Wanted wanted_;
    bool demuxDone_ = false;
    DecodedFrame pending_;  // decoded ahead while looking for the end of a frame's interval
    FramePtr current_;      // the last frame returned: still on screen for a seek to its interval
    int lastMs_ = -1;       // its time
    int64_t lastPts_ = AV_NOPTS_VALUE; // of the newest frame decoded
};

} // namespace lw
