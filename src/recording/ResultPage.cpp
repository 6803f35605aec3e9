#include "ResultPage.h"

namespace lw {

std::string previewPageText()
{
    // The div stays open; browsers show the page all the same.
    const char* const lines[] = {
        "<html><head><title>Result of Conversion</title></head>",
        "<body>",
        "<div align=\"center\">The video clip was successfully converted to animated GIF!<br>",
        ("Click \"Save As...\" button on the program window and choose where to save the "
         "picture.<br><br>"), // one line, split for width
        "<img src=\"out.gif\"><br><br>",
        "</body></html>",
    };
    std::string text;
    for (const char* line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace lw
