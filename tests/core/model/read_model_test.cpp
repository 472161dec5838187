// The MPS and CPLEX LP readers on small texts: every number read as the
// window reads typed text and kept as written, infinity only where a bound
// says so, numbers out of the 80-bit range refused with file, line and
// text, ranges and senses, the warnings of what is read otherwise than
// written, and syntax errors with the reader's own message.
#include "core/model/read_model.h"
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace pivora {
namespace {

// Feeds small model texts from memory to ReadModelText under the file name "m" and checks the
// ReadOutcome that comes back: the model's numbers and their texts, the warnings, or the error.
// The helpers below build texts whose line layout is fixed, because the expected messages carry
// positions such as "m:6:"; a line added to a helper shifts them. Single tests cover numbers,
// bounds, ranges and senses, while the Warnings and SyntaxErrors suites run tables of MessageCase
// through one test body each. The last test feeds random bytes and checks only what kind of error
// they give.
ReadOutcome Read(const std::string& text, FileFormat format)
{
    return ReadModelText(text, format, "m");
}

std::string LpWith(const std::string& number)
{
    return "Minimize\n obj: " + number + " x\nSubject To\n c1: " + number + " x <= " + number + "\nEnd\n";
}

std::string MpsWith(const std::string& number)
{
    return "NAME T\nROWS\n N obj\n L c1\nCOLUMNS\n x obj " + number + " c1 " + number + "\nRHS\n rhs c1 " + number +
        "\nENDATA\n";
}

// Up to the BOUNDS section of a one-column model (line 7); bounds follow
// from line 8.
std::string MpsHeadForBounds()
{
    return "NAME T\nROWS\n N obj\n L c1\nCOLUMNS\n x obj 1 c1 1\nBOUNDS\n";
}

// Compares only the 10 bytes that hold an 80-bit value. An Extended may take up more storage, and
// the padding after those bytes has no defined content, so comparing sizeof(Extended) bytes could
// fail for equal numbers.
bool SameBits(Extended a, Extended b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

// Each text goes through ParseNumber and through both readers, and the results must agree bit for
// bit, not just within a tolerance. 1e-4900 shows why: it is an ordinary 80-bit number, but a
// detour through double would turn it into 0.
TEST(ReadModel, EveryNumberIsTheWindowsValueOfItsText)
{
    // The long third has one bit more than a double detour would give it.
    for (const char* text : {"0.1", "2.675", "0.333333333333333333333333", "6.02214076e23", "-1.7E308", "1e-320",
                             "123456789012345678901234567890", "1e-4900"}) {
        const Extended window = ParseNumber(text, '.');
        for (FileFormat format : {FileFormat::CplexLp, FileFormat::Mps}) {
            const ReadOutcome read = Read(format == FileFormat::CplexLp ? LpWith(text) : MpsWith(text), format);
            // Stops the test here on a failed read, since the lines below index columns[0] and
            // rows[0], which a failed read need not have filled.
            ASSERT_TRUE(read.ok) << text << ": " << read.error;
            const LpModel& m = read.model;
            EXPECT_TRUE(SameBits(m.columns[0].cost.value, window)) << text;
            EXPECT_TRUE(SameBits(m.rows[0].entries[0].second.value, window)) << text;
            EXPECT_TRUE(SameBits(m.rows[0].upper.number.value, window)) << text;
            // The text must come back character for character: "-1.7E308" keeps its sign and
            // capital E, and the long third keeps all its digits.
            EXPECT_EQ(m.rows[0].entries[0].second.text, text);
            EXPECT_EQ(m.rows[0].upper.number.text, text);
        }
    }
}

// The cases sit on both sides of the limits. 1e4933 lies just above the largest 80-bit value,
// about 1.19e4932. 1e-4940 lies below the smallest normal value, about 3.4e-4932, where only
// subnormals with fewer bits remain, and it is refused too. Exponents of 5000 get a message of
// their own.
TEST(ReadModel, NumbersBeyondTheRangeAreRefusedWithFileLineAndText)
{
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"1e-4940", "underflows the 80-bit range"},
        {"1e-5000", "its exponent is beyond the 80-bit range"},
        {"1e5000", "its exponent is beyond the 80-bit range"},
        {"1e4933", "overflows the 80-bit range"},
    };
    for (const Case& c : cases) {
        const std::string lpText = "Minimize\n obj: x\nSubject To\n c1: x <= " + std::string(c.text) + "\nEnd\n";
        const ReadOutcome badLp = Read(lpText, FileFormat::CplexLp);
        EXPECT_FALSE(badLp.ok) << c.text;
        // rfind with position 0 finds only a match at the very start, so this demands that the
        // error begins with file, line, place and the text as written.
        EXPECT_EQ(badLp.error.rfind("m:4: right-hand side \"" + std::string(c.text) + "\"", 0), 0u) << badLp.error;
        EXPECT_NE(badLp.error.find(c.error), std::string::npos) << badLp.error;
        const ReadOutcome badMps = Read(MpsWith(c.text), FileFormat::FreeMps);
        EXPECT_FALSE(badMps.ok) << c.text;
        EXPECT_NE(badMps.error.find("m:6: coefficient \"" + std::string(c.text) + "\""), std::string::npos)
            << badMps.error;
        EXPECT_NE(badMps.error.find(c.error), std::string::npos) << badMps.error;
    }
}

// What files write is read; what only the window's reading would take
// ("1e" as 1, "." as 0) is refused, as GLPK refuses it.
TEST(ReadModel, NumbersMustBeWrittenAsFilesWriteThem)
{
    // Forms that must pass: no digits on one side of the point, a leading plus, leading zeros, and
    // an exponent right after the point.
    for (const char* text : {"1.e5", ".5", "5.", "+1", "-0.25E-3", "007"}) {
        const ReadOutcome read = Read(MpsWith(text), FileFormat::FreeMps);
        EXPECT_TRUE(read.ok) << text << ": " << read.error;
    }
    // Several of these would pass a strtod-style parser: "0x10" as 16, and "nan" and "inf" as
    // special values. "inf" is refused here because the number is a coefficient; only a bound may
    // be infinite.
    for (const char* text : {"1e", "1e+", "-.", ".", "1d3", "0x10", "nan", "inf", "1,5", "+-1", "1e5.5", "e5"}) {
        const ReadOutcome read = Read(MpsWith(text), FileFormat::FreeMps);
        EXPECT_EQ(read.error, "m:6: coefficient \"" + std::string(text) + "\" is not a number") << text;
    }
    // In an LP file an "e" after a number belongs to it.
    for (const char* text : {"4e", "4E+"}) {
        // Taken apart, "4e x" could pass for 4 times a variable e, and "4E+ x" for 4 E + x, which
        // is even a well-formed sum. The reader must report the broken number instead of quietly
        // building another model.
        const ReadOutcome read =
            Read("Maximize\n obj: x\nSubject To\n c1: " + std::string(text) + " x <= 4\nEnd\n", FileFormat::CplexLp);
        EXPECT_EQ(read.error, "m:4: coefficient \"" + std::string(text) + "\" is not a number") << text;
    }
}

// A second lower or a second upper bound on one column: refused in MPS,
// where each bound type sets one side or both (GLPK's rule), replacing the
// first with a warning in LP.
TEST(ReadModel, SecondBoundsOfAColumn)
{
    // What clashes follows from the sides each type sets. UP and PL set the upper side, LO and MI
    // the lower, and FX, FR and BV both. So MI then UP is read, while FR then UP is refused, as FR
    // has already set the upper side, even if only to infinity.
    struct Case {
        const char* first;
        const char* second;
        const char* error; // empty: read
    } cases[] = {
        {"UP", "UP", "m:9: column x has a second upper bound (the first on line 8)"},
        {"LO", "FX", "m:9: column x has a second lower bound (the first on line 8)"},
        {"MI", "LO", "m:9: column x has a second lower bound (the first on line 8)"},
        {"FR", "UP", "m:9: column x has a second upper bound (the first on line 8)"},
        {"UP", "BV", "m:9: column x has a second upper bound (the first on line 8)"},
        {"LO", "UP", ""},
        {"MI", "UP", ""},
        {"PL", "LO", ""},
    };
    // MI, PL, FR and BV carry no number, so their line ends after the column name; the other types
    // get the value 2.
    auto line = [](const char* type) {
        const std::string t = type;
        return " " + t + " bnd x" + (t == "MI" || t == "PL" || t == "FR" || t == "BV" ? "" : " 2") + "\n";
    };
    for (const Case& c : cases) {
        const ReadOutcome read =
            Read(MpsHeadForBounds() + line(c.first) + line(c.second) + "ENDATA\n", FileFormat::Mps);
        // An outcome that was read has an empty error, so one comparison covers both the refused
        // and the accepted pairs.
        EXPECT_EQ(read.error, c.error) << c.first << " " << c.second;
    }
    const ReadOutcome lp = Read("Maximize\n obj: x\nSubject To\n c1: x <= 4\nBounds\n x <= 3\n x <= 2\n x >= 1\nEnd\n",
                                FileFormat::CplexLp);
    ASSERT_TRUE(lp.ok) << lp.error;
    EXPECT_EQ(lp.model.columns[0].upper.text, "2");
    // Exactly one warning: x >= 1 must give none, although it replaces the default lower bound of
    // 0.
    ASSERT_EQ(lp.warnings.size(), 1u);
    EXPECT_EQ(lp.warnings[0],
              "m:7: warning: column x has a second upper bound (the first on line 6): the second "
              "replaces it");
}

// Right-hand sides and coefficients are always finite as written; bounds at
// or beyond 1e30 towards their own side, and inf / infinity, are no bound.
TEST(ReadModel, OnlyBoundsCountAsInfinite)
{
    // The same size of number is used in both roles. Under Subject To, "x >= -1e30" is a row with
    // a finite lower side, although it has a single variable; under Bounds, "x <= 1e30" means no
    // upper bound at all.
    const ReadOutcome lp = Read("Maximize\n obj: x + y + z + w\nSubject To\n c1: 1e-14 x + 1e30 y <= 1.1e32\n"
                                " c2: x >= -1e30\nBounds\n x <= 1e30\n -1e31 <= y <= +inf\n z >= -Infinity\n"
                                " w >= 1e30\nEnd\n",
                                FileFormat::CplexLp);
    ASSERT_TRUE(lp.ok) << lp.error;
    const LpModel& m = lp.model;
    // The L suffix matters: a double literal 1e-14 has other low bits than the 80-bit value and
    // would not compare equal. The check also shows that tiny coefficients are not rounded to
    // zero.
    EXPECT_EQ(m.rows[0].entries[0].second.value, 1e-14L);
    EXPECT_EQ(m.rows[0].entries[1].second.value, 1e30L);
    EXPECT_EQ(m.rows[0].upper.number.value, 1.1e32L);
    EXPECT_EQ(m.rows[1].lower.number.value, -1e30L);
    EXPECT_FALSE(m.columns[0].upper.finite());
    EXPECT_FALSE(m.columns[1].lower.finite());
    EXPECT_FALSE(m.columns[1].upper.finite());
    EXPECT_FALSE(m.columns[2].lower.finite());
    EXPECT_EQ(m.columns[3].lower.value, 1e30L); // a lower bound of 1e30 is a bound

    // The same rules for MPS: the right-hand side 1e30 in RHS stays a number, while UP 1e30, LO
    // -1e30 and UP Inf in BOUNDS leave their sides open.
    const ReadOutcome mps = Read("NAME T\nROWS\n N obj\n L c1\nCOLUMNS\n x obj 1 c1 1e-14\n y obj 1 c1 1\nRHS\n"
                                 " rhs c1 1e30\nBOUNDS\n UP bnd x 1e30\n LO bnd y -1e30\n UP bnd y Inf\nENDATA\n",
                                 FileFormat::Mps);
    ASSERT_TRUE(mps.ok) << mps.error;
    EXPECT_EQ(mps.model.rows[0].entries[0].second.value, 1e-14L);
    EXPECT_EQ(mps.model.rows[0].upper.number.value, 1e30L);
    EXPECT_FALSE(mps.model.columns[0].upper.finite());
    EXPECT_FALSE(mps.model.columns[1].lower.finite());
    EXPECT_FALSE(mps.model.columns[1].upper.finite());
}

// An MPS range R on a row with right-hand side 10.
TEST(ReadModel, MpsRangesGiveBothSides)
{
    // On L and G rows only the size of R counts: with right-hand side 10, R = 4 and R = -4 both
    // give 10 - 4 = 6 to 10 on an L row, and 10 to 14 on a G row. On an E row the sign picks the
    // direction: 4 gives 10 to 14, -4 gives 6 to 10. R = 0 leaves an L row without a lower side
    // and keeps an E row at 10.
    struct Case {
        const char* type;
        const char* range;
        Extended lower;
        Extended upper;
    } cases[] = {
        {"L", "4", 6, 10},  {"L", "-4", 6, 10},       {"G", "4", 10, 14}, {"G", "-4", 10, 14},
        {"E", "4", 10, 14}, {"E", "-4", 6, 10},       {"E", "0", 10, 10}, {"L", "0", -Unbounded, 10},
        {"E", "", 10, 10},  {"G", "", 10, Unbounded},
    };
    for (const Case& c : cases) {
        std::string text =
            "NAME T\nROWS\n N obj\n " + std::string(c.type) + " r\nCOLUMNS\n x obj 1 r 1\nRHS\n rhs r 10\n";
        // An empty range leaves out the whole RANGES section, which checks what the row type alone
        // gives.
        if (c.range[0] != '\0')
            text += "RANGES\n rng r " + std::string(c.range) + "\n";
        const ReadOutcome read = Read(text + "ENDATA\n", FileFormat::Mps);
        ASSERT_TRUE(read.ok) << read.error;
        const auto value = [](const FileNumber& v) { return v.value; };
        // SideValue turns a side without a limit into plus or minus Unbounded, so open and finite
        // sides can be compared in the same way.
        EXPECT_EQ(SideValue<Extended>(read.model.rows[0].lower, value), c.lower) << c.type << " " << c.range;
        EXPECT_EQ(SideValue<Extended>(read.model.rows[0].upper, value), c.upper) << c.type << " " << c.range;
    }
}

TEST(ReadModel, ObjectiveSenseOfMpsFiles)
{
    // The sense may stand on its own line or on the OBJSENSE line, in the short or the long form;
    // without the section the model is minimized.
    struct Case {
        const char* lines; // after NAME
        FileFormat format;
        bool maximize;
    } cases[] = {
        {"OBJSENSE\n    MAX\n", FileFormat::FreeMps, true},
        {"OBJSENSE\n    MAXIMIZE\n", FileFormat::FixedMps, true},
        {"OBJSENSE MAX\n", FileFormat::FreeMps, true},
        {"OBJSENSE    MAXIMIZE\n", FileFormat::FixedMps, true},
        {"OBJSENSE\n    MIN\n", FileFormat::Mps, false},
        {"OBJSENSE MINIMIZE\n", FileFormat::Mps, false},
        {"", FileFormat::Mps, false},
    };
    for (const Case& c : cases) {
        // The fields are placed in the columns of fixed MPS (names from 5 and 15, the number from
        // 25, the second pair from 40 and 50), so that one text suits every format in the table.
        // Changing the spacing would break the FixedMps cases.
        const std::string text = std::string("NAME          T\n") + c.lines +
            "ROWS\n N  obj\n L  c1\nCOLUMNS\n    x         obj       1              c1        1\nENDATA\n";
        const ReadOutcome read = Read(text, c.format);
        ASSERT_TRUE(read.ok) << c.lines << read.error;
        EXPECT_EQ(read.model.maximize, c.maximize) << c.lines;
    }
    EXPECT_EQ(Read("NAME T\nOBJSENSE\n    UP\nROWS\n N obj\nENDATA\n", FileFormat::FreeMps).error,
              "m:3: OBJSENSE \"UP\": MAX, MAXIMIZE, MIN or MINIMIZE expected");
}

TEST(ReadModel, LpObjectiveConstantAndDoubleInequalities)
{
    // r1 and r2 write the limits -3 and 5 in opposite directions and must give the same sides. In
    // r3 and r4 the number comes first, so the relation has to be turned round: "2 <= y" is a
    // lower side of 2.
    const ReadOutcome read = Read("Maximize\n obj: 3 + x - 2.5 y\nSubject To\n r1: -3 <= x + y <= 5\n"
                                  " r2: 5 >= x - y >= -3\n r3: 2 <= y\n r4: 1 = x + y\nEnd\n",
                                  FileFormat::CplexLp);
    ASSERT_TRUE(read.ok) << read.error;
    const LpModel& m = read.model;
    EXPECT_EQ(m.objectiveConstant.text, "3");
    // The operator becomes part of the kept text: "- 2.5 y" gives "-2.5", without the space.
    EXPECT_EQ(m.columns[1].cost.text, "-2.5");
    for (int r : {0, 1}) {
        EXPECT_EQ(m.rows[r].lower.number.text, "-3") << r;
        EXPECT_EQ(m.rows[r].upper.number.text, "5") << r;
    }
    // A term written without a number still gets a text: "- y" is kept as "-1".
    EXPECT_EQ(m.rows[1].entries[1].second.text, "-1");
    EXPECT_EQ(m.rows[2].lower.number.text, "2");
    EXPECT_FALSE(m.rows[2].upper.finite());
    EXPECT_EQ(m.rows[3].lower.number.text, "1");
    EXPECT_EQ(m.rows[3].upper.number.text, "1");
}

// One row of a table for the Warnings and SyntaxErrors suites. The name becomes the last part of
// the test name, so it may hold only letters and digits and must be unique in its suite.
struct MessageCase {
    const char* name;
    FileFormat format;
    std::string text;
    const char* message; // a part of the error or of the warnings
};

// GoogleTest finds this function through the type's namespace and prints the case name when a test
// fails; without it the report would show the struct as raw bytes.
void PrintTo(const MessageCase& c, std::ostream* os)
{
    *os << c.name;
}

class Warnings : public testing::TestWithParam<MessageCase> {};

// The model is read (as written); the warning says what it holds otherwise
// than a reader might expect, or what was left out.
TEST_P(Warnings, AreGivenAndTheModelRead)
{
    const MessageCase& c = GetParam();
    const ReadOutcome read = Read(c.text, c.format);
    ASSERT_TRUE(read.ok) << read.error;
    std::string all;
    for (const std::string& w : read.warnings)
        all += w + "\n";
    EXPECT_NE(all.find(c.message), std::string::npos) << all;
}

const std::string MpsHead = "NAME T\nROWS\n N obj\n L c1\n";

// The crossed cases must still be read: UP -5 leaves the default lower bound at 0 instead of
// opening it, so the model is infeasible as written and the user is told. In the same way "c2: =
// +0" is kept as a row without entries.
INSTANTIATE_TEST_SUITE_P(
    ReadModel, Warnings,
    testing::Values(
        MessageCase{"CrossedMpsBounds", FileFormat::Mps,
                    MpsHead + "COLUMNS\n x obj 1 c1 1\nBOUNDS\n UP bnd x -5\nENDATA\n",
                    "m:8: warning: column x has crossed bounds, lower 0 above upper -5: no feasible solution"},
        MessageCase{"CrossedLpBounds", FileFormat::CplexLp,
                    "Minimize\n obj: x\nSubject To\n c1: x <= 4\nBounds\n 3 <= x <= 2\nEnd\n",
                    "m:6: warning: column x has crossed bounds, lower 3 above upper 2"},
        MessageCase{"CrossedLpSides", FileFormat::CplexLp, "Minimize\n obj: x\nSubject To\n c1: 5 <= x <= 2\nEnd\n",
                    "row c1 has crossed sides, lower 5 above upper 2"},
        MessageCase{"FurtherNRow", FileFormat::Mps,
                    "NAME T\nROWS\n N obj\n N cost2\n L c1\nCOLUMNS\n x obj 1 cost2 3\n x c1 1\nRHS\n rhs cost2 7\n"
                    "ENDATA\n",
                    "m:4: warning: row cost2 is a further N row, which constrains nothing: left out"},
        MessageCase{"RhsOfAFurtherNRow", FileFormat::Mps,
                    "NAME T\nROWS\n N obj\n N cost2\n L c1\nCOLUMNS\n x obj 1 cost2 3\n x c1 1\nRHS\n rhs cost2 7\n"
                    "ENDATA\n",
                    "m:10: warning: the right-hand side of the N row cost2 is ignored"},
        MessageCase{"RangeOfTheObjective", FileFormat::Mps,
                    MpsHead + "COLUMNS\n x obj 1 c1 1\nRANGES\n rng obj 4\nENDATA\n",
                    "m:8: warning: the range of the N row obj is ignored"},
        MessageCase{"SecondRhsSet", FileFormat::Mps,
                    MpsHead + "COLUMNS\n x obj 1 c1 1\nRHS\n rhs1 c1 4\n rhs2 c1 5\nENDATA\n",
                    "m:9: warning: RHS set rhs2 ignored: only the first, rhs1, is read"},
        MessageCase{"TextAfterEndata", FileFormat::Mps, MpsHead + "COLUMNS\n x obj 1 c1 1\nENDATA\nmore\n",
                    "m:8: warning: the text after ENDATA is ignored"},
        MessageCase{"ConstraintWithoutTerms", FileFormat::CplexLp,
                    "Minimize\n obj: x\nSubject To\n c1: x <= 4\n c2: = +0\nEnd\n",
                    "m:5: warning: constraint c2 has no terms: read as 0 = its right-hand side"},
        MessageCase{"TextAfterEnd", FileFormat::CplexLp, "Minimize\n obj: x\nSubject To\n c1: x <= 4\nEnd\nmore\n",
                    "m:6: warning: the text after End is ignored"}),
    [](const testing::TestParamInfo<MessageCase>& info) { return info.param.name; });

class SyntaxErrors : public testing::TestWithParam<MessageCase> {};

TEST_P(SyntaxErrors, GiveTheReadersMessageWithTheLine)
{
    const MessageCase& c = GetParam();
    const ReadOutcome read = Read(c.text, c.format);
    EXPECT_FALSE(read.ok);
    // The whole error is compared, unlike the search in Warnings, so any change to the reader's
    // wording has to be made here as well.
    EXPECT_EQ(read.error, c.message);
}

// Neighbouring cases mark where one message ends and the next begins. "^" outside brackets is a
// stray character, "[ x ^ 2 ]" and "[ x * y ]" are quadratic terms, and "[ x ]" is neither. In
// FixedFieldOutOfPlace the number starts in column 23, two columns before its field at 25.
INSTANTIATE_TEST_SUITE_P(
    ReadModel, SyntaxErrors,
    testing::Values(
        MessageCase{"StrayCaret", FileFormat::CplexLp, "Minimize\n obj: x ^ 2\nSubject To\n c1: x <= 1\nEnd\n",
                    "m:2: +, - or a section (Subject To, Bounds, General, Integer, Binary or End) expected after the "
                    "last term, found \"^\""},
        MessageCase{"QuadraticTerm", FileFormat::CplexLp,
                    "Minimize\n obj: x + [ x ^ 2 ] / 2\nSubject To\n c1: x <= 1\nEnd\n",
                    "m:2: quadratic terms: only the continuous linear program is solved"},
        MessageCase{"QuadraticProduct", FileFormat::CplexLp,
                    "Minimize\n obj: x\nSubject To\n c1: x + [ x * y ] <= 1\nEnd\n",
                    "m:4: quadratic terms: only the continuous linear program is solved"},
        MessageCase{"BracketWithoutSquare", FileFormat::CplexLp,
                    "Minimize\n obj: x + [ x ]\nSubject To\n c1: x <= 1\nEnd\n",
                    "m:2: \"[\" that opens no quadratic term, found \"[\""},
        MessageCase{"ConstantInAConstraint", FileFormat::CplexLp,
                    "Minimize\n obj: x\nSubject To\n c1: x + 3 <= 1\nEnd\n",
                    "m:4: a constant in constraint c1's terms: write it on the right-hand side, found \"3\""},
        MessageCase{"RangeWithTwoSenses", FileFormat::CplexLp, "Minimize\n obj: x\nSubject To\n c1: 1 <= x >= 0\nEnd\n",
                    "m:4: the two relations of a range must be both <= or both >=, found \"0\""},
        MessageCase{"VariableTwice", FileFormat::CplexLp, "Minimize\n obj: x + y - x\nSubject To\n c1: x <= 1\nEnd\n",
                    "m:2: variable x appears twice in the objective, found \"x\""},
        MessageCase{"NoSense", FileFormat::CplexLp, "Subject To\n c1: x <= 1\nEnd\n",
                    "m:1: Minimize or Maximize expected at the start, found \"Subject\""},
        MessageCase{"RangeWithoutTerms", FileFormat::CplexLp, "Minimize\n obj: x\nSubject To\n c1: 1 <= <= 2\nEnd\n",
                    "m:4: a variable expected in constraint c1, found \"<=\""},
        MessageCase{"MissingRelation", FileFormat::CplexLp, "Minimize\n obj: x\nSubject To\n c1: x 4\nEnd\n",
                    "m:4: a relation (<=, >= or =) expected, found \"4\""},
        MessageCase{"UnknownRow", FileFormat::FreeMps, MpsHead + "COLUMNS\n x obj 1 c2 1\nENDATA\n",
                    "m:6: row c2 is not in ROWS"},
        MessageCase{"UnknownSection", FileFormat::FreeMps, MpsHead + "SOS\nENDATA\n",
                    "m:5: section SOS is not read (only NAME, OBJSENSE, ROWS, COLUMNS, RHS, RANGES, BOUNDS and "
                    "ENDATA)"},
        MessageCase{"NoEndata", FileFormat::FreeMps, MpsHead + "COLUMNS\n x obj 1 c1 1\n",
                    "m:6: the file ends without ENDATA"},
        MessageCase{"EntryTwice", FileFormat::FreeMps, MpsHead + "COLUMNS\n x obj 1 c1 1\n x c1 2\nENDATA\n",
                    "m:7: column x has two entries in row c1"},
        MessageCase{"UnknownBoundType", FileFormat::FreeMps,
                    MpsHead + "COLUMNS\n x obj 1 c1 1\nBOUNDS\n XX bnd x 1\nENDATA\n",
                    "m:8: bound type \"XX\": UP, LO, FX, FR, MI, PL, BV, LI or UI expected"},
        MessageCase{"FixedFieldOutOfPlace", FileFormat::FixedMps,
                    "NAME T\nROWS\n N  obj\nCOLUMNS\n    x         obj     1\nENDATA\n",
                    "m:5: text in columns 23-24, which a fixed MPS line leaves blank"}),
    [](const testing::TestParamInfo<MessageCase>& info) { return info.param.name; });

// Random bytes in an LP file are a syntax error, never "quadratic terms"
// unless they open a bracket.
TEST(ReadModel, RandomBytesAreSyntaxErrorsNotQuadraticTerms)
{
    // With a fixed seed mt19937 yields the same sequence on every platform, so a failing text
    // comes up again on the next run.
    std::mt19937 random(21);
    for (int k = 0; k < 300; ++k) {
        std::string text = "Minimize\n obj: ";
        for (int i = 0; i < 40; ++i)
            text += static_cast<char>(random() % 256);
        const ReadOutcome read = Read(text, FileFormat::CplexLp);
        // A random text that happens to be a valid model is no failure; only the errors are under
        // test.
        if (read.ok)
            continue;
        if (text.find('[') == std::string::npos) {
            EXPECT_EQ(read.error.find("quadratic"), std::string::npos) << read.error;
        }
        // Random bytes may include line breaks, so the line number cannot be foretold; only the
        // file name in front is checked.
        EXPECT_EQ(read.error.rfind("m:", 0), 0u) << read.error;
    }
}

} // namespace
} // namespace pivora
