#pragma once

#include <string>
#include <vector>

namespace lw {

// `loopwright-cli convert`: the words after "convert"; gives the exit status.
int runConvertCommand(const std::vector<std::string>& args);

// Its help text.
std::string convertUsage();

} // namespace lw
