/*
 * Draws a one-line text progress bar on a stream, redrawn in place after a carriage return and
 * held to one draw per 100 ms except for the final one.
 */
#include "ProgressBar.h"

#include <algorithm>

namespace lw {

std::string progressLine(int done, int total, double elapsedSeconds, int width)
{
    // A total of 0 gives an empty bar instead of a division by zero; with done 5 of 20 and width
    // 40, 10 '#' then 30 '.'.
    const int filled = total > 0 ? std::clamp(done * width / total, 0, width) : 0;
    const int tenths = static_cast<int>(elapsedSeconds * 10);
    char tail[96];
    // Example: 83.47 seconds gives 834 tenths, shown as 1:23.4.
    std::snprintf(tail, sizeof tail, "] %d/%d frames  %d:%02d.%d", done, total, tenths / 600,
                  tenths / 10 % 60, tenths % 10);
    return "[" + std::string(static_cast<std::size_t>(filled), '#') +
           std::string(static_cast<std::size_t>(width - filled), '.') + tail;
}

ProgressBar::ProgressBar(std::FILE* out, bool enabled)
    : out_(out), enabled_(enabled), started_(std::chrono::steady_clock::now())
{
}

void ProgressBar::update(int done, int total)
{
    const auto now = std::chrono::steady_clock::now();
    // The first call always draws; later ones are skipped within 100 ms of the last draw.
    if (!enabled_ || (drawn_ && now - lastDrawn_ < std::chrono::milliseconds(100)))
        return;
    lastDrawn_ = now;
    draw(done, total);
}

void ProgressBar::finish(int done, int total)
{
    if (!enabled_)
        return;
    // finish draws whatever the throttle and ends the line, so later output starts on a fresh one.
    draw(done, total);
    std::fputc('\n', out_);
    std::fflush(out_);
}

void ProgressBar::draw(int done, int total)
{
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started_;
    std::fprintf(out_, "\r%s", progressLine(done, total, elapsed.count()).c_str());
    std::fflush(out_);
    drawn_ = true;
}

} // namespace lw
