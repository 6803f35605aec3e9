#pragma once

#include <string>
#include <vector>

namespace lw {

// `loopwright-cli encode`: the words after "encode"; gives the exit status.
int runEncodeCommand(const std::vector<std::string>& args);

// Its help text.
std::string encodeUsage();

} // namespace lw
