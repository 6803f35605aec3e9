#pragma once

#include "TimeFormat.h"

#include <QImage>
#include <QString>

namespace lw {

// What the window asks of a video player. The product's implementation sits
// on FFmpeg; tests use a recording fake. All calls come from the UI thread.
class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;

    // Loads a file and reads its duration and size; false (with a reason in
    // *error) when the file cannot be played, and then the player is left as
    // it was (a video that was open stays open). Playback does not start.
    virtual bool open(const QString& path, QString* error) = 0;
    // The file being played; empty when no video is open.
    virtual QString filenameOrUrl() const = 0;

    virtual int durationMs() const = 0;
    virtual int videoWidth() const = 0;
    virtual int videoHeight() const = 0;

    virtual void play() = 0;   // plays on from the current position
    virtual void pause() = 0;  // holds picture and position
    virtual void stop() = 0;   // ends playback; positionSetTime and play still work
    virtual void close() = 0;  // releases the file

    virtual int positionGetTime() const = 0;     // ms of the frame on screen; 0 with no file
    virtual void positionSetTime(int ms) = 0;    // moves there, playing or paused, shows that frame

    // The frame last shown, at the video's own size; null image when there is none.
    virtual QImage frameGetCurrent() = 0;
};

} // namespace lw
