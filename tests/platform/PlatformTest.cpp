/*
 * Checks how pipe-separated lists become Qt name filters, and that QtShell reports failure for a
 * program path that does not exist. Labels alternate with pattern halves, and patterns split on
 * semicolons with spaces and empty pieces dropped. The label is kept as written, so "A " yields
 * two spaces before the parenthesis. A label without patterns gives nothing.
 */
#include "FileDialogState.h"
#include "Shell.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace lw {
namespace {

struct FilterCase {
    const char* pipeList;
    QStringList expected;
};

class QtFilterConversion : public ::testing::TestWithParam<FilterCase> {};

TEST_P(QtFilterConversion, KeepsLabelsAndSplitsPatternsOnSemicolons)
{
    EXPECT_EQ(qtFiltersFromPipeList(GetParam().pipeList), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, QtFilterConversion,
    ::testing::Values(
        FilterCase{"GIF files|*.gif", {"GIF files (*.gif)"}},
        FilterCase{"Video files (AVI)|*.avi", {"Video files (AVI) (*.avi)"}},
        FilterCase{"A |*.avi;*.mp4; *.m4v;|B|*.*",
                   {"A  (*.avi *.mp4 *.m4v)", "B (*.*)"}},
        FilterCase{"", {}},
        // A label without patterns is no filter at all.
        FilterCase{"Lonely", {}}));

TEST(QtShell, RefusesToStartAProgramThatIsNotThere)
{
    QTemporaryDir dir;
    QtShell shell;
    EXPECT_FALSE(shell.startProgram(dir.filePath("no-such-converter")));
}

} // namespace
} // namespace lw
