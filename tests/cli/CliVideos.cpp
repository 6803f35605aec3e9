#include "CliVideos.h"

#include "VideoFixtures.h"

namespace lw::test {

const testvideo::TempDir& CliVideos::dir()
{
    static const testvideo::TempDir folder;
    return folder;
}

const std::string& CliVideos::numbered()
{
    static const std::string path = [] {
        const std::string p = dir().file("numbered.mkv");
        testvideo::writeLosslessVideo(p, testvideo::VideoRecipe{});
        return p;
    }();
    return path;
}

const std::string& CliVideos::moving()
{
    static const std::string path = [] {
        const std::string p = dir().file("moving.mp4");
        testvideo::writeH264Video(p, testvideo::silentRecipe(160, 120, 2000, testvideo::Pattern::Moving));
        return p;
    }();
    return path;
}

const std::string& CliVideos::portrait()
{
    static const std::string path = [] {
        const std::string p = dir().file("portrait.mp4");
        testvideo::writePortraitVideo(p, testvideo::VideoRecipe{});
        return p;
    }();
    return path;
}

} // namespace lw::test
