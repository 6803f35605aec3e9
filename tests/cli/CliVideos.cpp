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
        testvideo::writeLosslessVideo(p, testvideo::VideoSpec{});
        return p;
    }();
    return path;
}

const std::string& CliVideos::moving()
{
    static const std::string path = [] {
        const std::string p = dir().file("moving.mp4");
        testvideo::VideoSpec spec;
        spec.width = 160;
        spec.height = 120;
        spec.withAudio = false;
        spec.pattern = testvideo::Pattern::Moving;
        testvideo::writeH264Video(p, spec);
        return p;
    }();
    return path;
}

const std::string& CliVideos::portrait()
{
    static const std::string path = [] {
        const std::string p = dir().file("portrait.mp4");
        testvideo::writePortraitVideo(p, testvideo::VideoSpec{});
        return p;
    }();
    return path;
}

} // namespace lw::test
