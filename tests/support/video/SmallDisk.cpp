/*
 * Mounts a 64 KB tmpfs on a folder, creating the folder first. The destructor unmounts it only if
 * the mount succeeded. fill writes 4 KB blocks until the disk refuses one.
 */
#include "SmallDisk.h"

#include <sys/mount.h>

#include <filesystem>
#include <fstream>

namespace lw::testvideo {

SmallDisk::SmallDisk(const std::string& folder) : folder_(folder)
{
    std::filesystem::create_directories(folder);
    mounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") == 0;
}

SmallDisk::~SmallDisk()
{
    // MNT_DETACH detaches the mount even if files on it are still open.
    if (mounted_)
        ::umount2(folder_.c_str(), MNT_DETACH);
}

void SmallDisk::fill() const
{
    std::ofstream filler(folder_ + "/filler", std::ios::binary);
    const std::string block(4096, 'f');
    // The loop ends at the first failed write, which is when the disk is full.
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
        ;
}

} // namespace lw::testvideo
