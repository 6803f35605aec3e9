#pragma once

// A 64 KB tmpfs mounted on a folder for the full-disk cases, unmounted when
// it goes. Only root may mount one; mounted() says whether it worked, so a
// test can skip its row elsewhere.

#include <string>

namespace lw::testvideo {

class SmallDisk {
public:
    explicit SmallDisk(const std::string& folder);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    // Takes every free block, so that no file on the disk can grow.
    void fill() const;

private:
    std::string folder_;
    bool mounted_ = false;
};

} // namespace lw::testvideo
