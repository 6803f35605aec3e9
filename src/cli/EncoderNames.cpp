/*
 * Maps the encoder's colour reduction and dither mode names to their enum values for the command
 * line, and lists them for help and error messages. Both lookups share one table-driven search and
 * the lists come from the same tables, so a name added to a table is at once accepted and shown.
 */
#include "EncoderNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace lw::cli {

namespace {

// The 10 in the type must equal the number of entries; their order is the order
// colorReductionNames shows.
constexpr std::array<std::pair<const char*, ColorReduction>, 10> kReductions{{
    {"rmNone", ColorReduction::rmNone},
    {"rmWindows20", ColorReduction::rmWindows20},
    {"rmWindows256", ColorReduction::rmWindows256},
    {"rmWindowsGray", ColorReduction::rmWindowsGray},
    {"rmMonochrome", ColorReduction::rmMonochrome},
    {"rmGrayScale", ColorReduction::rmGrayScale},
    {"rmNetscape", ColorReduction::rmNetscape},
    {"rmQuantize", ColorReduction::rmQuantize},
    {"rmQuantizeWindows", ColorReduction::rmQuantizeWindows},
    {"rmPalette", ColorReduction::rmPalette},
}};

// The 7 in the type must equal the number of entries.
constexpr std::array<std::pair<const char*, DitherMode>, 7> kDithers{{
    {"dmNearest", DitherMode::dmNearest},
    {"dmFloydSteinberg", DitherMode::dmFloydSteinberg},
    {"dmStucki", DitherMode::dmStucki},
    {"dmSierra", DitherMode::dmSierra},
    {"dmJaJuNI", DitherMode::dmJaJuNI},
    {"dmSteveArche", DitherMode::dmSteveArche},
    {"dmBurkes", DitherMode::dmBurkes},
}};

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

template <class Table>
auto lookUp(const Table& table, const std::string& name) -> std::optional<typename Table::value_type::second_type>
{
    const std::string wanted = lower(name);
    for (const auto& [full, value] : table) {
        const std::string candidate = lower(full);
        // Both sides are lowercased, and substr(2) drops the two-letter "rm" or "dm" prefix:
        // "QUANTIZE" and "rmquantize" both match rmQuantize, while "quantizewin" matches nothing
        // since only whole names compare. The first match in table order is returned.
        if (wanted == candidate || wanted == candidate.substr(2))
            return value;
    }
    return std::nullopt;
}

template <class Table>
std::string listOf(const Table& table)
{
    std::string all;
    for (const auto& entry : table)
        all += (all.empty() ? "" : ", ") + std::string(entry.first);
    return all;
}

} // namespace

std::optional<ColorReduction> colorReductionNamed(const std::string& name)
{
    return lookUp(kReductions, name);
}

std::optional<DitherMode> ditherModeNamed(const std::string& name)
{
    return lookUp(kDithers, name);
}

std::string colorReductionNames()
{
    return listOf(kReductions);
}

std::string ditherModeNames()
{
    return listOf(kDithers);
}

} // namespace lw::cli
