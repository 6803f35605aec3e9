#pragma once

#include <string>

namespace lw {

// Makes sure a file can be created beside `path` before minutes of decoding
// go into it: throws CliError (bad input) when the folder is missing or
// read-only, or the name is a folder. Leaves nothing behind.
void checkOutputWritable(const std::string& path);

} // namespace lw
