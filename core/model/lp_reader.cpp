/*
 * Reads LP text in one forward pass and hands what it finds to a ModelBuilder. Lexer cuts the text
 * into tokens on demand; LpReader looks a few tokens ahead to tell which form an entry has, then
 * takes them. The sense and the objective come first, then sections in whatever order they stand,
 * until End or the end of the text. The builder turns names into indices, checks numbers and holds
 * the model. Errors leave as exceptions from the builder's fail, so no method returns a failure
 * and the model may be half built by then.
 */
#include "core/model/lp_reader.h"

#include <deque>
#include <optional>
#include <unordered_set>
#include <vector>

namespace pivora {
namespace {

// End is also what a default Token holds. Other takes a character that no rule accepts, so the
// lexer itself never fails and the parser reports the character with its line.
enum class Kind { Name, Number, Plus, Minus, Relation, Colon, LeftBracket, RightBracket, Caret, Star, End, Other };
enum class Relation { Less, Greater, Equal };

// text is a view into the text being read, so a Token can be copied and kept after it leaves the
// look-ahead, as long as that text lives. relation counts only when kind is Relation.
struct Token {
    Kind kind = Kind::End;
    std::string_view text;
    int line = 0;
    bool lineStart = false; // the first token of its line
    Relation relation = Relation::Equal;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// ASCII only: a byte of an accented UTF-8 letter is no letter here and comes out of the lexer as
// Kind::Other.
bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Besides letters and digits, these may stand in a name.
bool IsNameSign(char c)
{
    return std::string_view("!\"#$%&()/,;?@_`'{}|~").find(c) != std::string_view::npos;
}

// Neither a digit nor a point may begin a name, which is why "3x1" is cut into the number 3 and
// the name x1.
bool IsNameStart(char c)
{
    return IsLetter(c) || IsNameSign(c);
}

bool IsNamePart(char c)
{
    return IsNameStart(c) || IsDigit(c) || c == '.';
}

std::string Lower(std::string_view word)
{
    std::string lower(word);
    for (char& c : lower)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

// The text cut into tokens, read on demand with a few tokens of look-ahead.
class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {}

    // The reference stays valid while further tokens are scanned, because push_back on a deque
    // moves no element; keyword() relies on this when it peeks at k + 1. Taking the token ends it.
    const Token& peek(size_t k = 0)
    {
        while (ahead_.size() <= k)
            ahead_.push_back(scan());
        return ahead_[k];
    }

    // Past the end of the text scan() yields End tokens again and again, so taking too many does
    // no harm.
    Token take()
    {
        peek();
        Token t = ahead_.front();
        ahead_.pop_front();
        return t;
    }

private:
    Token scan()
    {
        skipBlanksAndComments();
        Token t;
        t.line = line_;
        t.lineStart = lineStart_;
        lineStart_ = false;
        if (pos_ >= text_.size())
            return t;
        const size_t start = pos_;
        const char c = text_[pos_];
        // A point needs a digit right after it to begin a number: ".5" is one, a lone "." becomes
        // Kind::Other.
        if (IsDigit(c) || (c == '.' && pos_ + 1 < text_.size() && IsDigit(text_[pos_ + 1]))) {
            scanNumber();
            t.kind = Kind::Number;
        } else if (IsNameStart(c)) {
            while (pos_ < text_.size() && IsNamePart(text_[pos_]))
                ++pos_;
            t.kind = Kind::Name;
        } else if (c == '<' || c == '>' || c == '=') {
            scanRelation(t);
        } else {
            ++pos_;
            t.kind = c == '+' ? Kind::Plus
                : c == '-'    ? Kind::Minus
                : c == ':'    ? Kind::Colon
                : c == '['    ? Kind::LeftBracket
                : c == ']'    ? Kind::RightBracket
                : c == '^'    ? Kind::Caret
                : c == '*'    ? Kind::Star
                              : Kind::Other;
        }
        t.text = text_.substr(start, pos_ - start);
        return t;
    }

    void skipBlanksAndComments()
    {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '\n') {
                ++line_;
                lineStart_ = true;
                ++pos_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++pos_;
            } else if (c == '\\') {
                // Stops before the newline and leaves it to the loop, which counts the line and
                // marks the next token as a line start.
                while (pos_ < text_.size() && text_[pos_] != '\n')
                    ++pos_;
            } else {
                return;
            }
        }
    }

    // Digits, a point and digits, and an exponent: an "e" after a number
    // belongs to it, as GLPK reads it, so that "2e" is a number without
    // its exponent's digits, refused as such, not 2 and a name e.
    void scanNumber()
    {
        auto digits = [&] {
            while (pos_ < text_.size() && IsDigit(text_[pos_]))
                ++pos_;
        };
        digits();
        if (pos_ < text_.size() && text_[pos_] == '.') {
            ++pos_;
            digits();
        }
        // "3.5e-2x" is cut into "3.5e-2" and the name x, while "2exp" gives "2e" and xp, and the
        // builder then refuses "2e".
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-'))
                ++pos_;
            digits();
        }
    }

    // "<", "<=", "=<", ">", ">=", "=>", "=".
    void scanRelation(Token& t)
    {
        const char c = text_[pos_++];
        const char next = pos_ < text_.size() ? text_[pos_] : '\0';
        t.kind = Kind::Relation;
        if (c == '<' || (c == '=' && next == '<'))
            t.relation = Relation::Less;
        else if (c == '>' || (c == '=' && next == '>'))
            t.relation = Relation::Greater;
        else
            t.relation = Relation::Equal;
        // The second character is taken only if it completes a pair. "==" therefore gives two
        // Relation tokens, which the parser refuses where it expects a number.
        if ((c != '=' && next == '=') || (c == '=' && (next == '<' || next == '>')))
            ++pos_;
    }

    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 1;
    bool lineStart_ = true;
    std::deque<Token> ahead_;
};

enum class Keyword { None, Minimize, Maximize, SubjectTo, Bounds, General, Binary, Unsupported, End };

// A linear form as read: its terms and, in the objective, a constant.
struct LinearForm {
    std::vector<std::pair<int, FileNumber>> terms;
    std::optional<FileNumber> constant;
};

// Recursive descent without backtracking: a choice between forms is made by peeking, since a token
// once taken cannot be put back.
class LpReader {
public:
    LpReader(std::string_view text, ModelBuilder& builder) : lex_(text), b_(builder) {}

    void read()
    {
        const Keyword sense = keyword();
        if (sense != Keyword::Minimize && sense != Keyword::Maximize)
            fail("Minimize or Maximize expected at the start", lex_.peek());
        takeKeyword(sense);
        b_.model().maximize = sense == Keyword::Maximize;
        objective();
        for (;;) {
            const Keyword section = keyword();
            if (section == Keyword::End) {
                takeKeyword(section);
                warnAboutTextAfterEnd();
                return;
            }
            if (lex_.peek().kind == Kind::End)
                return; // End may be left out
            // None can only turn up here right after the objective, as the inner loop below runs
            // until a keyword or the end of the text.
            if (section == Keyword::None || section == Keyword::Minimize || section == Keyword::Maximize)
                fail("+, - or a section (Subject To, Bounds, General, Integer, Binary or End) expected after the "
                     "last term",
                     lex_.peek());
            if (section == Keyword::Unsupported)
                fail("section \"" + std::string(lex_.peek().text) +
                         "\" is not read: only the continuous linear program is solved",
                     lex_.peek());
            sectionWord_ = lex_.peek().text;
            takeKeyword(section);
            // An entry takes at least one token or throws, so this loop ends.
            while (keyword() == Keyword::None && lex_.peek().kind != Kind::End)
                sectionEntry(section);
        }
    }

private:
    // The keyword that token k ahead begins, if it begins its line.
    Keyword keyword(size_t k = 0)
    {
        const Token& t = lex_.peek(k);
        // A name followed by ":" is a name, whatever its word: a row may be
        // called "end" or "st".
        if (t.kind != Kind::Name || !t.lineStart || lex_.peek(k + 1).kind == Kind::Colon)
            return Keyword::None;
        const std::string word = Lower(t.text);
        if (word == "minimize" || word == "minimum" || word == "min")
            return Keyword::Minimize;
        if (word == "maximize" || word == "maximum" || word == "max")
            return Keyword::Maximize;
        if (word == "st" || word == "s.t." || word == "st.")
            return Keyword::SubjectTo;
        // Both words must stand on one line; "subject" alone at a line start is an ordinary name.
        if ((word == "subject" || word == "such") && sameLineWord(k + 1, word == "subject" ? "to" : "that"))
            return Keyword::SubjectTo;
        if (word == "bounds" || word == "bound")
            return Keyword::Bounds;
        if (word == "general" || word == "generals" || word == "gen" || word == "integer" || word == "integers" ||
            word == "int")
            return Keyword::General;
        if (word == "binary" || word == "binaries" || word == "bin")
            return Keyword::Binary;
        if (word == "semi-continuous" || word == "semis" || word == "semi" || word == "sos")
            return Keyword::Unsupported;
        if (word == "end")
            return Keyword::End;
        return Keyword::None;
    }

    bool sameLineWord(size_t k, const char* word)
    {
        const Token& t = lex_.peek(k);
        return t.kind == Kind::Name && !t.lineStart && Lower(t.text) == word;
    }

    // Also takes the second word of "Subject To" or "Such That", which would otherwise be read as
    // a variable of the first constraint.
    void takeKeyword(Keyword k)
    {
        lex_.take();
        if (k == Keyword::SubjectTo && (sameLineWord(0, "to") || sameLineWord(0, "that")))
            lex_.take();
    }

    // The builder puts its current line in the message, so the line is moved to the offending
    // token first.
    [[noreturn]] void fail(const std::string& what, const Token& at)
    {
        b_.setLine(at.line);
        b_.fail(what + ", found " + Shown(at));
    }

    static std::string Shown(const Token& t)
    {
        return t.kind == Kind::End ? "the end of the file" : "\"" + std::string(t.text) + "\"";
    }

    // The result refers to last_, which the next expect() overwrites: copy the token to keep it
    // longer. Setting the line here lets the builder's own errors, such as a number out of range,
    // name the right line.
    const Token& expect(Kind kind, const char* what)
    {
        if (lex_.peek().kind != kind)
            fail(std::string(what) + " expected", lex_.peek());
        last_ = lex_.take();
        b_.setLine(last_.line);
        return last_;
    }

    bool isSign(size_t k = 0) { return lex_.peek(k).kind == Kind::Plus || lex_.peek(k).kind == Kind::Minus; }

    // A name that is not a keyword.
    bool isName(size_t k = 0) { return lex_.peek(k).kind == Kind::Name && keyword(k) == Keyword::None; }

    // A label "name:" ahead: taken and returned, or "".
    std::string label()
    {
        if (isName() && lex_.peek(1).kind == Kind::Colon) {
            const std::string name(lex_.take().text);
            lex_.take();
            return name;
        }
        return "";
    }

    void objective()
    {
        label();
        const LinearForm form = linearForm("the objective", true);
        // Plain assignment is enough, because linearForm() refuses a variable that appears twice.
        // A column the objective leaves out keeps cost 0.
        for (const auto& [j, coefficient] : form.terms)
            b_.model().columns[j].cost = coefficient;
        if (form.constant)
            b_.model().objectiveConstant = *form.constant;
    }

    // [sign] number, with the sign in its text.
    FileNumber signedNumber(const char* what)
    {
        // Sign and digits are joined as text, so "- 3" with a blank between them is still read as
        // "-3".
        std::string text;
        if (isSign())
            text = lex_.take().text;
        text += expect(Kind::Number, what).text;
        return b_.number(text, what);
    }

    // Terms "[sign] [number] name" joined by signs; a number that no name
    // follows is the constant, where one is allowed.
    LinearForm linearForm(const std::string& where, bool constantAllowed)
    {
        // In "3 x - 2 y + 4" the first round takes 3 and x, the second the sign, 2 and y, and the
        // third finds no name after 4 and keeps "+4" as the constant. From the second round on, a
        // token that is not a sign ends the form and is left to the caller. An empty form takes
        // nothing, and the caller decides whether that is allowed.
        LinearForm form;
        std::unordered_set<int> seen;
        for (bool first = true;; first = false) {
            if (!first && !isSign())
                return form;
            if (first && !isSign() && !isName() && lex_.peek().kind != Kind::Number &&
                lex_.peek().kind != Kind::LeftBracket)
                return form;
            std::string sign = isSign() ? std::string(lex_.take().text) : "";
            if (lex_.peek().kind == Kind::LeftBracket)
                quadraticTerm();
            // isName(1) is false for a keyword at a line start, so with "x + 5" and Subject To on
            // the next line, 5 is the constant and not a coefficient of "Subject".
            if (lex_.peek().kind == Kind::Number && !isName(1)) {
                const FileNumber constant = b_.number(sign + std::string(expect(Kind::Number, "").text), "constant");
                if (!constantAllowed)
                    fail("a constant in " + where + "'s terms: write it on the right-hand side", last_);
                if (form.constant)
                    fail("a second constant in " + where, last_);
                form.constant = constant;
                continue;
            }
            // A term without a number gets the text "1", "+1" or "-1", so an implied coefficient
            // has a text like a written one.
            FileNumber coefficient = b_.number(sign + "1", "coefficient");
            if (lex_.peek().kind == Kind::Number)
                coefficient = b_.number(sign + std::string(expect(Kind::Number, "").text), "coefficient");
            if (!isName())
                fail("a variable name expected in " + where, lex_.peek());
            const Token name = expect(Kind::Name, "a variable name");
            const int j = b_.column(name.text);
            if (!seen.insert(j).second)
                fail("variable " + std::string(name.text) + " appears twice in " + where, name);
            form.terms.emplace_back(j, coefficient);
        }
    }

    // "[" opens a quadratic term such as [ x ^ 2 ] or [ 2 x * y ]: refused as
    // such; a bracket that holds none is a plain syntax error.
    [[noreturn]] void quadraticTerm()
    {
        const Token open = lex_.take();
        for (;;) {
            // The search also ends when the bracket is never closed, since the lexer goes on
            // yielding End.
            const Token t = lex_.take();
            if (t.kind == Kind::Caret || t.kind == Kind::Star) {
                b_.setLine(open.line);
                b_.fail("quadratic terms: only the continuous linear program is solved");
            }
            if (t.kind == Kind::RightBracket || t.kind == Kind::End)
                fail("\"[\" that opens no quadratic term", open);
        }
    }

    void sectionEntry(Keyword section)
    {
        switch (section) {
        case Keyword::SubjectTo:
            constraint();
            return;
        case Keyword::Bounds:
            bound();
            return;
        // Only General and Binary get here: read() handles the other keywords before it calls
        // this.
        default:
            integerColumn(section == Keyword::Binary);
            return;
        }
    }

    // Tells "-3 <= x" from "3 x <= 5" by peeking at up to three tokens and takes none of them.
    bool numberThenRelation()
    {
        const size_t k = isSign() ? 1 : 0;
        return lex_.peek(k).kind == Kind::Number && lex_.peek(k + 1).kind == Kind::Relation;
    }

    // "[name:] expr rel rhs", "[name:] lhs rel expr" or "[name:] lhs rel
    // expr rel rhs" with both relations alike.
    void constraint()
    {
        const int line = lex_.peek().line;
        const std::string name = label();
        b_.setLine(line);
        // The row starts with both sides infinite; setSide() fills in those that the relations
        // state.
        const int i = b_.addRow(name);
        const std::string where = name.empty() ? "a constraint" : "constraint " + name;
        std::optional<FileNumber> left;
        Relation leftRelation = Relation::Equal;
        if (numberThenRelation()) {
            left = signedNumber("left-hand side");
            leftRelation = expect(Kind::Relation, "a relation").relation;
        }
        LinearForm form = linearForm(where, false);
        // The terms may be missing only if the relation comes first: "c1: >= 2" gives an empty row
        // and a warning, while "3 <= 5" is an error.
        if (form.terms.empty() && (left || lex_.peek().kind != Kind::Relation))
            fail("a variable expected in " + where, lex_.peek());
        if (form.terms.empty())
            b_.warn(where + " has no terms: read as 0 " + std::string(lex_.peek().text) + " its right-hand side");
        b_.model().rows[i].entries = std::move(form.terms);
        // With one relation only, the number stands on the left, so "3 <= x" is stored as x >= 3.
        if (left && lex_.peek().kind != Kind::Relation) {
            setSide(i, Mirrored(leftRelation), *left);
            return;
        }
        const Relation relation = expect(Kind::Relation, "a relation (<=, >= or =)").relation;
        const FileNumber right = signedNumber("right-hand side");
        if (left && (relation != leftRelation || relation == Relation::Equal))
            fail("the two relations of a range must be both <= or both >=", last_);
        // For "-3 <= x <= 5" this call sets the upper side to 5, and the next, with the relation
        // turned round, the lower side to -3.
        setSide(i, relation, right);
        if (left)
            setSide(i, Mirrored(relation), *left);
    }

    static Relation Mirrored(Relation r)
    {
        return r == Relation::Less ? Relation::Greater : r == Relation::Greater ? Relation::Less : r;
    }

    // The row's activity relation value.
    void setSide(int i, Relation relation, const FileNumber& value)
    {
        // Equal passes both tests and gives the two sides the same number. Another relation
        // changes one side and leaves the other, which is how two calls make a range.
        ModelRow& row = b_.model().rows[i];
        if (relation != Relation::Greater)
            row.upper = {value, {}};
        if (relation != Relation::Less)
            row.lower = {value, {}};
    }

    // A bound's value: [sign] number, or [sign] inf / infinity.
    std::string boundText()
    {
        // Returned as text because only setBound() knows which side it is for, and so which sign
        // of infinity is allowed.
        std::string text = isSign() ? std::string(lex_.take().text) : "";
        const Token& t = lex_.peek();
        if (t.kind == Kind::Number || (t.kind == Kind::Name && ModelBuilder::IsInfinityWord(t.text)))
            return text + std::string(expect(t.kind, "").text);
        fail("a bound expected", t);
    }

    // "x free", "x rel value", "value rel x" or "value rel x rel value".
    void bound()
    {
        b_.setLine(lex_.peek().line);
        // An infinity word is also a valid name. It is read as a value only if a name stands two
        // tokens on: "inf >= x" bounds x, "inf <= 5" bounds a column called inf.
        const bool nameFirst = isName() && !(ModelBuilder::IsInfinityWord(lex_.peek().text) && isName(2));
        if (nameFirst && lex_.peek(1).kind == Kind::Name && Lower(lex_.peek(1).text) == "free") {
            const int j = b_.column(lex_.take().text);
            lex_.take();
            // Going through the setters, not the fields, makes "x free" count as a lower and an
            // upper bound when a second one is looked for.
            b_.setLower(j, NoLowerBound);
            b_.setUpper(j, NoUpperBound);
            return;
        }
        if (nameFirst) {
            const int j = b_.column(lex_.take().text);
            const Relation relation = expect(Kind::Relation, "a relation or free").relation;
            setBound(j, relation, boundText());
            return;
        }
        const std::string left = boundText();
        const Relation relation = expect(Kind::Relation, "a relation").relation;
        if (!isName())
            fail("a variable name expected", lex_.peek());
        const int j = b_.column(lex_.take().text);
        // For "0 <= x <= 4" this sets the lower bound 0, and the second relation below sets the
        // upper bound 4.
        setBound(j, Mirrored(relation), left);
        if (lex_.peek().kind == Kind::Relation) {
            const Relation second = expect(Kind::Relation, "").relation;
            if (second != relation || second == Relation::Equal)
                fail("the two relations of a bound must be both <= or both >=", last_);
            setBound(j, second, boundText());
        }
    }

    // Column j relation value.
    void setBound(int j, Relation relation, const std::string& text)
    {
        if (relation == Relation::Less) {
            b_.setUpper(j, b_.upperBound(text));
        } else if (relation == Relation::Greater) {
            b_.setLower(j, b_.lowerBound(text));
        } else {
            // number() knows no infinity words, so "x = inf" is refused, unlike "x <= inf".
            const FileNumber value = b_.number(text, "fixed value");
            b_.setLower(j, value);
            b_.setUpper(j, value);
        }
    }

    // Takes one name; read() calls it again for the next. A column first named here is created.
    // Binary sets its bounds through the setters, so bounds the file gave earlier meet the
    // builder's rule for second bounds.
    void integerColumn(bool binary)
    {
        if (!isName())
            fail("a variable name expected", lex_.peek());
        const Token name = lex_.take();
        b_.setLine(name.line);
        const int j = b_.column(name.text);
        b_.markInteger(j, "the " + sectionWord_ + " section");
        if (binary) {
            b_.setLower(j, {0, "0"});
            b_.setUpper(j, {1, "1"});
        }
    }

    void warnAboutTextAfterEnd()
    {
        // Only the first token after End is looked at; what follows it is not even cut into
        // tokens.
        const Token& t = lex_.peek();
        if (t.kind != Kind::End) {
            b_.setLine(t.line);
            b_.warn("the text after End is ignored");
        }
    }

    Lexer lex_;
    ModelBuilder& b_;
    // The token expect() took last, kept so that fail() can still point at it.
    Token last_;
    std::string sectionWord_; // the current section's keyword as written
};

} // namespace

// On return the model is still in the builder, whose finish() hands it over.
void ReadCplexLp(std::string_view text, ModelBuilder& builder)
{
    LpReader(text, builder).read();
}

} // namespace pivora
