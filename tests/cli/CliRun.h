#pragma once

// Runs the built loopwright-cli the way a user does and collects what it
// said and how it ended.

#include <string>
#include <vector>

namespace lw::test {

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

CliResult runCli(const std::vector<std::string>& args);

std::string readFile(const std::string& path);
// Names in a folder, for checking that nothing was left behind.
std::vector<std::string> folderEntries(const std::string& folder);

} // namespace lw::test
