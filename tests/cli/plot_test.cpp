// pivora-solve --plot as a user runs it: the picture as SVG or PNG by the
// file's ending, the refusals with status 2, and Qt loaded only for --plot.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace pivora {
namespace {

namespace fs = std::filesystem;

const fs::path Folder = fs::temp_directory_path() / ("pivora_plot_test_" + std::to_string(::getpid()));

struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Contents(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// `environment` goes before the command, as a shell reads it.
Ran PivoraSolve(const std::string& arguments, const std::string& environment = "")
{
    const fs::path err = Folder / "stderr.txt";
    const std::string command = environment + " " + PIVORA_SOLVE + " " + arguments + " 2>" + err.string();
    Ran ran;
    FILE* pipe = popen(command.c_str(), "r");
    for (int c; (c = std::fgetc(pipe)) != EOF;)
        ran.out += char(c);
    ran.status = WEXITSTATUS(pclose(pipe));
    ran.err = Contents(err);
    return ran;
}

class Plot : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        fs::create_directories(Folder);
        std::ofstream(Folder / "textbook.lp") << "Maximize\n obj: 3 x1 + 5 x2\nSubject To\n c1: x1 <= 4\n"
                                                 " c2: 2 x2 <= 12\n c3: 3 x1 + 2 x2 <= 18\nEnd\n";
        // A free variable becomes two solver variables: three in all.
        std::ofstream(Folder / "free.lp") << "Maximize\n obj: x + y\nSubject To\n c1: x + y <= 4\nBounds\n"
                                             " x free\nEnd\n";
        std::ofstream(Folder / "three.lp") << "Minimize\n obj: x + y + z\nSubject To\n c1: x + y + z >= 1\nEnd\n";
    }
    static void TearDownTestSuite() { fs::remove_all(Folder); }

    static std::string In(const std::string& name) { return (Folder / name).string(); }
};

TEST_F(Plot, WritesSvgAndStillReports)
{
    const Ran ran = PivoraSolve("--plot " + In("picture.svg") + " " + In("textbook.lp"));
    ASSERT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.err, "");
    EXPECT_NE(ran.out.find("Optimum: Zmax = 36"), std::string::npos);
    const std::string svg = Contents(Folder / "picture.svg");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("<title>SOLUTION:   Optimum: Zmax = 36</title>"), std::string::npos);
    // The rows by the file's names, the axes by its variables'.
    for (const char* name : {">c1<", ">c3<", ">x2<"})
        EXPECT_NE(svg.find(name), std::string::npos) << name;

    const Ran german = PivoraSolve("--lang de --plot " + In("german.svg") + " " + In("textbook.lp"));
    ASSERT_EQ(german.status, 0) << german.err;
    EXPECT_NE(Contents(Folder / "german.svg").find("<title>LÖSUNG:   Optimum: Zmax = 36</title>"), std::string::npos);
}

TEST_F(Plot, WritesPngByTheFilesEnding)
{
    const Ran ran = PivoraSolve("--json --plot " + In("picture.PNG") + " " + In("textbook.lp"));
    ASSERT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(Contents(Folder / "picture.PNG").substr(0, 8), "\x89PNG\r\n\x1a\n");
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
        const Ran ran = PivoraSolve("--plot '" + In(c.plot) + "' " + In(c.file));
        EXPECT_EQ(ran.status, 2) << c.file;
        EXPECT_NE(ran.err.find(c.says), std::string::npos) << ran.err;
        EXPECT_FALSE(fs::exists(In(c.plot))) << c.plot;
    }
    // Refused before it is solved: no report.
    EXPECT_EQ(PivoraSolve("--plot " + In("three.svg") + " " + In("three.lp")).out, "");
}

// The loader's own account of what it loads: Qt's libraries with --plot
// alone.
TEST_F(Plot, QtIsLoadedOnlyForPlot)
{
    const Ran plain = PivoraSolve(In("textbook.lp"), "LD_DEBUG=libs");
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(plain.err.find("libQt6"), std::string::npos);
    const Ran plot = PivoraSolve("--plot " + In("loaded.svg") + " " + In("textbook.lp"), "LD_DEBUG=libs");
    ASSERT_EQ(plot.status, 0);
    EXPECT_NE(plot.err.find("libQt6Gui"), std::string::npos);
}

} // namespace
} // namespace pivora
