/*
 * Dispatches on the first argument. convert and encode get the remaining arguments and return
 * their own exit status. --help and --version print to stdout and return 0, and a missing or
 * unknown command prints to stderr and returns 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "ConvertCommand.h"
#include "EncodeCommand.h"

namespace {

void printOverview(std::FILE* out)
{
    std::fputs("usage: loopwright-cli convert VIDEO -o OUT.gif [options]\n"
               "       loopwright-cli encode -o OUT.gif [options] FRAME...\n"
               "       loopwright-cli --help | --version\n"
               "\n"
               "  convert   an avatar GIF from a stretch of a video\n"
               "  encode    an animated GIF from picture files\n",
               out);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        printOverview(stderr);
        return 2;
    }
    // Help adds each command's full usage after the short overview.
    if (args[0] == "--help" || args[0] == "-h") {
        printOverview(stdout);
        std::printf("\n%s\n%s", lw::convertUsage().c_str(), lw::encodeUsage().c_str());
        return 0;
    }
    if (args[0] == "--version") {
        std::printf("loopwright-cli %s\n", LW_VERSION);
        return 0;
    }
    // The command name is stripped, so each command sees only its own arguments.
    if (args[0] == "convert")
        return lw::runConvertCommand({args.begin() + 1, args.end()});
    if (args[0] == "encode")
        return lw::runEncodeCommand({args.begin() + 1, args.end()});
    std::fprintf(stderr, "loopwright-cli: unknown command %s\n", args[0].c_str());
    return 2;
}
