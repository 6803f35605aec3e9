/*
 * Creates a randomly numbered folder under the system temporary folder and deletes it, with its
 * contents, on destruction, ignoring errors.
 */
#include "TempDir.h"

#include <random>

namespace lw::testvideo {

TempDir::TempDir()
{
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() / ("lw-video-" + std::to_string(seed()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace lw::testvideo
