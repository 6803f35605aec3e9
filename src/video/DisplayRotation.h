#pragma once

// Phone videos are stored sideways with a display matrix that says how to
// turn them; we turn by whole quarter turns (mirroring is not applied).

struct AVStream;

namespace lw {

// Clockwise quarter turns (0..3) that show the stored picture upright.
int streamQuarterTurns(const AVStream& stream);

inline bool turnsSwapSides(int quarterTurns) { return quarterTurns % 2 != 0; }

} // namespace lw
