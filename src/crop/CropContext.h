#pragma once

#include "CropGeometry.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>

namespace lw {

// What the crop editor needs from the rest of the program, handed in as
// callbacks so the editor stands on its own. The window fills it from its
// event log, error report, player and transport.
struct CropContext {
    std::function<void(const QString& text)> logEvent;
    std::function<void(const QString& message, const QString& mark)> reportError;
    std::function<bool()> videoOpen;
    // Pauses the player and reports its own failure.
    std::function<void()> pausePlayer;
    // The player's Play: plays on from the current position.
    std::function<void()> play;
    // What the transport commands last did: 0 nothing yet, 1 playing, 2 paused.
    std::function<std::uint8_t()> playState;
    std::function<VideoGeometry()> videoGeometry;
    // Size of the bitmap frames are grabbed into; quoted in failure reports.
    std::function<QSize()> grabBitmapSize;
};

} // namespace lw
