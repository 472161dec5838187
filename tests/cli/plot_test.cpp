// pivora-solve --plot as a user runs it: the picture as SVG or PNG by the
// file's ending, the refusals with status 2, and Qt loaded only for --plot.
#include "tests/cli/run_pivora_solve.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace pivora {
namespace {

namespace fs = std::filesystem;

// With LD_DEBUG=libs the loader writes every library it loads to standard
// error.
Result SolveTellingLibraries(const std::string& arguments)
{
    ::setenv("LD_DEBUG", "libs", 1);
    Result result = Solve(arguments);
    ::unsetenv("LD_DEBUG");
    return result;
}

class Plot : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::ofstream(Scratch() / "textbook.lp") << "Maximize\n obj: 3 x1 + 5 x2\nSubject To\n c1: x1 <= 4\n"
                                                    " c2: 2 x2 <= 12\n c3: 3 x1 + 2 x2 <= 18\nEnd\n";
        // A free variable becomes two solver variables: three in all.
        std::ofstream(Scratch() / "free.lp") << "Maximize\n obj: x + y\nSubject To\n c1: x + y <= 4\nBounds\n"
                                                " x free\nEnd\n";
        std::ofstream(Scratch() / "three.lp") << "Minimize\n obj: x + y + z\nSubject To\n c1: x + y + z >= 1\nEnd\n";
    }

    static std::string In(const std::string& name) { return (Scratch() / name).string(); }
};

TEST_F(Plot, WritesSvgAndStillReports)
{
    const Result ran = Solve("--plot " + In("picture.svg") + " " + In("textbook.lp"));
    ASSERT_EQ(ran.exit, 0) << ran.err;
    EXPECT_EQ(ran.err, "");
    EXPECT_NE(ran.out.find("Optimum: Zmax = 36"), std::string::npos);
    const std::string svg = ReadText(Scratch() / "picture.svg");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("<title>SOLUTION:   Optimum: Zmax = 36</title>"), std::string::npos);
    // The rows by the file's names, the axes by its variables'.
    for (const char* name : {">c1<", ">c3<", ">x2<"})
        EXPECT_NE(svg.find(name), std::string::npos) << name;

    const Result german = Solve("--lang de --plot " + In("german.svg") + " " + In("textbook.lp"));
    ASSERT_EQ(german.exit, 0) << german.err;
    EXPECT_NE(ReadText(Scratch() / "german.svg").find("<title>LÖSUNG:   Optimum: Zmax = 36</title>"),
              std::string::npos);
}

TEST_F(Plot, WritesPngByTheFilesEnding)
{
    const Result ran = Solve("--json --plot " + In("picture.PNG") + " " + In("textbook.lp"));
    ASSERT_EQ(ran.exit, 0) << ran.err;
    EXPECT_EQ(ReadText(Scratch() / "picture.PNG").substr(0, 8), "\x89PNG\r\n\x1a\n");
}

TEST_F(Plot, RefusesWhatItCannotDraw)
{
    const struct {
        const char* file;
        const char* plot;
        const char* says;
    } cases[] = {
        {"three.lp", "three.svg", "--plot draws a model with two variables; this one has 3 after conversion"},
        {"free.lp", "free.svg", "--plot draws a model with two variables; this one has 3 after conversion"},
        {"textbook.lp", "no folder/picture.svg", "the picture could not be written"},
    };
    for (const auto& c : cases) {
        const Result ran = Solve("--plot '" + In(c.plot) + "' " + In(c.file));
        EXPECT_EQ(ran.exit, 2) << c.file;
        EXPECT_NE(ran.err.find(c.says), std::string::npos) << ran.err;
        EXPECT_FALSE(fs::exists(In(c.plot))) << c.plot;
    }
    // Refused before it is solved: no report.
    EXPECT_EQ(Solve("--plot " + In("three.svg") + " " + In("three.lp")).out, "");
}

// The loader's own account of what it loads: Qt's libraries with --plot
// alone.
TEST_F(Plot, QtIsLoadedOnlyForPlot)
{
    const Result plain = SolveTellingLibraries(In("textbook.lp"));
    ASSERT_EQ(plain.exit, 0);
    EXPECT_EQ(plain.err.find("libQt6"), std::string::npos);
    const Result plot = SolveTellingLibraries("--plot " + In("loaded.svg") + " " + In("textbook.lp"));
    ASSERT_EQ(plot.exit, 0);
    EXPECT_NE(plot.err.find("libQt6Gui"), std::string::npos);
}

} // namespace
} // namespace pivora
