#include <cstdio>
#include <string>
#include <vector>

#include "ConvertCommand.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::fputs("usage: loopwright-cli convert VIDEO -o OUT.gif [options]\n", stdout);
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "--version") {
        std::printf("loopwright-cli %s\n", LW_VERSION);
        return 0;
    }
    if (args[0] == "convert")
        return lw::runConvertCommand({args.begin() + 1, args.end()});
    std::fprintf(stderr, "loopwright-cli: unknown command %s\n", args[0].c_str());
    return 2;
}
