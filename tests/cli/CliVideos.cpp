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
        testvideo::VideoRecipe recipe;
        recipe.width = 160;
        recipe.height = 120;
        recipe.withAudio = false;
        recipe.pattern = testvideo::Pattern::Moving;
        testvideo::writeH264Video(p, recipe);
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
