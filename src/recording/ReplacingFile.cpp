/*
 * Replaces a file as a whole. createBeside makes an exclusive temporary file next to the target,
 * writeAll pushes the bytes into it, fsync and close finish it, and only then does rename give it
 * the target's name. OpenFile closes the descriptor on every exit path, including the exception
 * thrown by fail. canCreateBeside makes and removes the same kind of file as a probe.
 * saveGifReplacing renders the document into memory before any file is created.
 */
#include "ReplacingFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "GifDocument.h"

namespace lw {
namespace {

// The error number is passed in rather than read here, because unlink runs before the call and may
// change errno.
[[noreturn]] void fail(const std::string& what, const std::string& path, int error)
{
    throw std::runtime_error(what + " " + path + ": " + std::strerror(error));
}

// Owns one descriptor, with -1 meaning none; it cannot be copied, so the descriptor is closed
// once.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int fd() const { return fd_; }
    // Closing can report a write that failed late; that must not pass silently.
    int close()
    {
        // fd_ becomes -1 even when close fails, so the destructor never closes it again.
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// A fresh name beside the target; O_EXCL makes sure nothing else owns it.
// The mode follows the user's umask like any new file.
int createBeside(const std::string& path, std::string& tempPath)
{
    // Shared by all calls in the process; together with the pid it keeps names apart, and after
    // 100 clashes the search stops with EEXIST.
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Any error other than a name clash (missing folder, no permission) ends the search at
        // once, with errno set.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// 0, or the errno of the write that failed.
int writeAll(int fd, std::string_view bytes)
{
    // write may take fewer bytes than asked; the loop goes on with the rest and retries after an
    // interrupt.
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

} // namespace

void writeFileReplacing(const std::string& path, std::string_view bytes)
{
    std::string tempPath;
    OpenFile file(createBeside(path, tempPath));
    if (file.fd() < 0)
        fail("Cannot create a file beside", path, errno);
    // Each step runs only while no error has occurred, and the first errno is kept. fsync puts the
    // data on disk before the name points at it.
    int error = writeAll(file.fd(), bytes);
    if (error == 0 && ::fsync(file.fd()) != 0)
        error = errno;
    // close runs even after a failure, so the descriptor is released; its error counts only if
    // none came before.
    if (file.close() != 0 && error == 0)
        error = errno;
    if (error == 0 && std::rename(tempPath.c_str(), path.c_str()) != 0)
        error = errno;
    // The target keeps its previous content, because rename was not reached or did not happen.
    if (error != 0) {
        ::unlink(tempPath.c_str());
        fail("Cannot write", path, error);
    }
}

int canCreateBeside(const std::string& path)
{
    std::string tempPath;
    const int fd = createBeside(path, tempPath);
    // errno is still the one from createBeside, since nothing runs in between.
    if (fd < 0)
        return errno;
    ::close(fd);
    ::unlink(tempPath.c_str());
    return 0;
}

void saveGifReplacing(GifDocument& document, const std::string& path)
{
    std::ostringstream bytes;
    document.saveToStream(bytes);
    writeFileReplacing(path, bytes.view());
}

} // namespace lw
