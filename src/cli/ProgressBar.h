#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace lw {

// A one-line bar on a terminal: frames done of the total and the time since
// it started, redrawn in place at most ten times a second.
class ProgressBar {
public:
    // Draws nothing when `enabled` is false (not a terminal, or --quiet).
    ProgressBar(std::FILE* out, bool enabled);

    void update(int done, int total);
    // Draws the final state and ends the line.
    void finish(int done, int total);

private:
    void draw(int done, int total);

    std::FILE* out_;
    bool enabled_;
    bool drawn_ = false;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::time_point lastDrawn_;
};

// The bar's text: "[#####.....]  23/50 frames  0:01.2".
std::string progressLine(int done, int total, double elapsedSeconds, int width = 30);

} // namespace lw
