/*
 * Writes the header, each frame in order and the 0x3B trailer, checking the stream after each part
 * and raising GifError on a failed write. Progress runs from starting, through one running report
 * per frame, to ending at 100, or to ending at 0 before the exception propagates.
 */
#include "ByteOutput.h"
#include "GifDocument.h"
#include "GifError.h"
#include "GifMessages.h"

#include <fstream>
#include <ostream>

namespace lw {

namespace {

constexpr const char* kSaving = "Saving...";

// Percentage of done work, rounded to nearest with halves to even.
int percentDone(int done, int total)
{
    // For example, 3 of 8 gives 37 with remainder 4; twice that equals the total and 37 is odd, so
    // the result is 38, while 1 of 8 stays 12.
    const int scaled = done * 100;
    int quotient = scaled / total;
    const int twiceRemainder = 2 * (scaled % total);
    if (twiceRemainder > total || (twiceRemainder == total && (quotient & 1)))
        ++quotient;
    return quotient;
}

void checkStream(const std::ostream& out)
{
    if (!out)
        throw GifError(msg::kStreamWriteError);
}

} // namespace

void GifDocument::writeFrames(std::ostream& out)
{
    const int total = frameCount();
    for (int i = 0; i < total; ++i) {
        frames_[static_cast<std::size_t>(i)]->saveToStream(out);
        checkStream(out);
        progress(ProgressStage::psRunning, percentDone(i + 1, total), kSaving);
    }
}

void GifDocument::saveToStream(std::ostream& out)
{
    progress(ProgressStage::psStarting, 0, kSaving);
    try {
        header_.saveToStream(out);
        checkStream(out);
        writeFrames(out);
        bytes::put8(out, 0x3B);
        out.flush();
        checkStream(out);
    } catch (...) {
        progress(ProgressStage::psEnding, 0, kSaving);
        throw;
    }
    progress(ProgressStage::psEnding, 100, kSaving);
}

void GifDocument::saveToFile(const std::string& fileName)
{
    std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
    if (!file)
        throw GifError("Cannot create file \"" + fileName + "\"");
    saveToStream(file);
    // Closing flushes the file, so a write that fails there is caught by the final check.
    file.close();
    checkStream(file);
}

} // namespace lw
