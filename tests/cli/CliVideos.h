#pragma once

// The videos the command-line tests convert, written once per test program.

#include <string>

#include "TempDir.h"

namespace lw::test {

// Each is written the first time a test asks for it.
struct CliVideos {
    // 64x48, 25 fps, 2 s, every frame flat in frameColour(n): frame n is on
    // screen from n * 40 ms.
    static const std::string& numbered();
    // 160x120, 25 fps, 2 s, H.264 with B-frames: a detailed moving picture.
    static const std::string& moving();
    // Stored 64x48 with red left and blue right, shown upright as 48x64
    // with red above blue.
    static const std::string& portrait();

private:
    static const testvideo::TempDir& dir();
};

} // namespace lw::test
