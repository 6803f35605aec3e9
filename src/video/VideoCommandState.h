#pragma once

// The program's working values that opening, the transport and the clip
// commands own. Plain data kept inside the program state.

#include "FitVideoToArea.h"

#include <QImage>

#include <cstdint>

namespace lw {

// Set by each successful open.
struct VideoSourceState {
    std::int32_t fDuration = 0; // ms, as the player reports it
    std::int32_t videoWidth = 0;
    std::int32_t videoHeight = 0;
    ViewPlacement view;         // the fitted picture inside PanelB
    QImage grabBitmap;          // VideoWidth x VideoHeight, made anew at each open
};

struct TransportState {
    // What the transport commands last did: 0 nothing since start-up,
    // 1 playing, 2 paused or stopped. Not a query of the player.
    std::uint8_t playState = 0;
    bool stepInProgress = false;
    // 1 while the display timer moves the slider, so the slider's change
    // handler does not seek.
    int timer3Tag = 0;
};

struct ClipState {
    std::int32_t clipStartMs = 0;
    std::int32_t clipEndMs = 0;
    // While set, the display timer acts when the position reaches the end.
    bool clipEndWatch = false;
};

} // namespace lw
