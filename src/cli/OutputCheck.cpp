/*
 * Refuses an output path before any work: a path naming a folder, or one where canCreateBeside
 * reports an error code, ends in bad input with the system's text for that code.
 */
#include "OutputCheck.h"

#include <cstring>
#include <sys/stat.h>

#include "CliError.h"
#include "ReplacingFile.h"

namespace lw {

void checkOutputWritable(const std::string& path)
{
    struct stat st {};
    // A failing stat, as for a file not there yet, is not an error; only an existing folder is
    // refused here.
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        badInput("cannot write " + path + ": it is a folder");
    if (const int error = canCreateBeside(path))
        badInput("cannot write " + path + ": " + std::strerror(error));
}

} // namespace lw
