/*
 * Turns the words after "convert" into a ConvertRequest, checking only their form: times, ranges,
 * crop and size are read by small helpers that stop through badUsage with the offending text
 * quoted. parseConvertArguments walks the words once after splitAssignments has split
 * "--name=value", takes each option's value from the next word and collects the rest as inputs.
 * The checks that need the whole line (one video, an output, an end after the start) come after
 * the walk, and nothing here looks at the video itself.
 */
#include "ConvertRequest.h"

#include <algorithm>
#include <string_view>

#include "ClipTime.h"
#include "CliError.h"
#include "RecordingCheck.h"
#include "SizeText.h"

namespace lw {
namespace {

// The word list with "--name=value" split into two words, so both spellings
// read alike.
std::vector<std::string> splitAssignments(const std::vector<std::string>& args)
{
    std::vector<std::string> words;
    for (const std::string& arg : args) {
        const std::size_t eq = arg.find('=');
        // Only words starting "--" are split, at their first '=': "--crop=0,0,64,64" gives
        // "--crop" and "0,0,64,64", "--x=a=b" gives "--x" and "a=b", while "-o=out.gif" stays one
        // word.
        if (arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            words.push_back(arg.substr(0, eq));
            words.push_back(arg.substr(eq + 1));
        } else {
            words.push_back(arg);
        }
    }
    return words;
}

int parseTime(const std::string& option, const std::string& text)
{
    const auto ms = parseClipTime(text);
    // Any text parseClipTime rejects, such as "1:75" with seconds of 60 or more, stops with the
    // option's name and the text quoted.
    if (!ms)
        badUsage(option + " wants a time as hh:mm:ss, hh:mm:ss.mmm or seconds, not \"" + text + "\"");
    return *ms;
}

int parseRange(const std::string& option, const std::string& text, int low, int high)
{
    const auto value = parseSignedInt(text);
    // Both ends are inclusive: with low 1 and high 30, "30" passes while "0" and "31" are refused.
    if (!value || *value < low || *value > high)
        badUsage(option + " wants a whole number from " + std::to_string(low) + " to " +
                 std::to_string(high) + ", not \"" + text + "\"");
    return *value;
}

CropRect parseCrop(const std::string& text)
{
    std::vector<std::optional<int>> values;
    // Splits at every comma; on the last piece comma is npos, and substr with length npos - from
    // takes the rest of the text.
    for (std::size_t from = 0;;) {
        const std::size_t comma = text.find(',', from);
        values.push_back(parseSignedInt(std::string_view(text).substr(from, comma - from)));
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    const bool allNumbers = std::all_of(values.begin(), values.end(), [](auto v) { return v.has_value(); });
    // Exactly four pieces, each a whole number: "10,10,64" and "10,10,64,64,1" are both refused.
    if (values.size() != 4 || !allNumbers)
        badUsage("--crop wants LEFT,TOP,WIDTH,HEIGHT in video pixels, not \"" + text + "\"");
    const CropRect crop{*values[0], *values[1], *values[2], *values[3]};
    // Only signs are checked here; whether the rectangle fits the picture cannot be known until
    // the video is open.
    if (crop.left < 0 || crop.top < 0 || crop.width <= 0 || crop.height <= 0)
        badUsage("--crop wants a left and top of 0 or more and a width and height of 1 or more, not \"" +
                 text + "\"");
    return crop;
}

void parseSize(const std::string& text, ConvertRequest& request)
{
    const auto width = getWidthFromRes(text);
    const auto height = getHeightFromRes(text);
    const auto valid = [](const std::optional<int>& side) {
        // Each side must lie in 1..kMaxAvatarSide; width and height are read from the same text by
        // separate helpers.
        return side && *side > 0 && *side <= kMaxAvatarSide;
    };
    if (!valid(width) || !valid(height))
        badUsage("--size wants a width and a height from 1 to " + std::to_string(kMaxAvatarSide) +
                 " such as 100x100 or 100*100, not \"" + text + "\"");
    request.avatarWidth = *width;
    request.avatarHeight = *height;
}

} // namespace

ConvertRequest parseConvertArguments(const std::vector<std::string>& args)
{
    ConvertRequest request;
    const std::vector<std::string> words = splitAssignments(args);
    std::vector<std::string> inputs;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // value() moves i onto the option's value, so the loop's ++i then steps past it; an option
        // given as the last word has no value and stops with bad usage.
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= words.size())
                badUsage(word + " needs a value");
            return words[++i];
        };
        // Help returns at once and skips the later checks, so "convert --help" needs no video or
        // output; words before it have already been checked.
        if (word == "-h" || word == "--help") {
            request.help = true;
            return request;
        }
        // A repeated option overwrites its earlier value.
        if (word == "-o" || word == "--output")
            request.output = value();
        else if (word == "--start")
            request.startMs = parseTime(word, value());
        else if (word == "--end")
            request.endMs = parseTime(word, value());
        else if (word == "--crop")
            request.crop = parseCrop(value());
        else if (word == "--fps")
            request.framesPerSecond = parseRange(word, value(), kMinFramesPerSecond, kMaxFramesPerSecond);
        else if (word == "--size")
            parseSize(value(), request);
        else if (word == "--threads")
            request.threads = parseRange(word, value(), 1, kMaxThreads);
        else if (word == "--alternate")
            request.alternate = true;
        else if (word == "--quiet" || word == "-q")
            request.quiet = true;
        else if (word.size() > 1 && word.front() == '-')
            badUsage("unknown option " + word);
        else
            inputs.push_back(word);
    }
    if (inputs.empty())
        badUsage("no video given");
    if (inputs.size() > 1)
        badUsage("one video at a time, got \"" + inputs[0] + "\" and \"" + inputs[1] + "\"");
    if (request.output.empty())
        badUsage("no output given: add -o OUT.gif");
    // Compared only when both are given; how either relates to the video's length is left to the
    // planning against the video.
    if (request.startMs && request.endMs && *request.endMs <= *request.startMs)
        badUsage("the end (" + clipTimeText(*request.endMs) + ") must come after the start (" +
                 clipTimeText(*request.startMs) + ")");
    // Exactly one input remains here.
    request.input = inputs[0];
    return request;
}

} // namespace lw
