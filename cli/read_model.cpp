#include "cli/read_model.h"

#include <glpk.h>

#include <algorithm>
#include <csetjmp>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

namespace pivora {
namespace {

// GLPK's terminal output of one read, kept instead of printed.
int KeepMessage(void* info, const char* text)
{
    static_cast<std::string*>(info)->append(text);
    return 1; // nonzero: GLPK prints nothing itself
}

// GLPK ends a fatal error by calling this hook, which must not return.
void LeaveGlpk(void* info)
{
    std::longjmp(*static_cast<std::jmp_buf*>(info), 1);
}

// The first "file:LINE:" in GLPK's messages, or 0.
int LineOfMessage(std::string_view messages, std::string_view path)
{
    const std::string key = std::string(path) + ":";
    size_t at = messages.find(key);
    while (at != std::string_view::npos) {
        int line = 0;
        size_t k = at + key.size();
        while (k < messages.size() && messages[k] >= '0' && messages[k] <= '9' && line < 100000000) {
            line = line * 10 + (messages[k] - '0');
            ++k;
        }
        if (line > 0 && k < messages.size() && messages[k] == ':')
            return line;
        at = messages.find(key, at + 1);
    }
    return 0;
}

std::string LineOfFile(const std::string& path, int number)
{
    std::ifstream file(path, std::ios::binary);
    std::string line;
    for (int k = 0; k < number && std::getline(file, line); ++k) {}
    return line;
}

// GLPK reads linear programs only. A CPLEX LP file's quadratic term, in
// brackets, is where its reading stops.
bool IsQuadraticLpLine(std::string_view line)
{
    return line.find('[') != std::string_view::npos || line.find('^') != std::string_view::npos;
}

// The line of the first quadratic section of an MPS file, or 0. GLPK stops
// at the first ENDATA and would not see a section that follows it.
int QuadraticSectionLine(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        const std::string_view word = std::string_view(line).substr(0, line.find_first_of(" \t\r"));
        if (word == "QUADOBJ" || word == "QMATRIX" || word == "QSECTION" || word == "QCMATRIX")
            return number;
    }
    return 0;
}

std::string QuadraticRefusal(const std::string& shownName, int line)
{
    return shownName + ":" + std::to_string(line) + ": quadratic terms: only the continuous linear program is solved";
}

// GLPK's messages as our error text: the lines that name the file (its
// errors), else every line but the progress report; the path replaced by
// the shown name, the line breaks by "; ".
std::string ErrorText(const std::string& messages, const std::string& path, const std::string& shownName)
{
    std::vector<std::string> lines;
    std::stringstream stream(messages);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty())
            lines.push_back(line);
    }
    const std::string fileMark = path + ":";
    const bool fileNamed = std::any_of(
        lines.begin(), lines.end(), [&](const std::string& line) { return line.find(fileMark) != std::string::npos; });
    std::string text;
    for (std::string line : lines) {
        if (fileNamed ? line.find(fileMark) == std::string::npos : line.rfind("Reading ", 0) == 0)
            continue;
        for (size_t at = line.find(path); at != std::string::npos; at = line.find(path, at + shownName.size())) {
            line.replace(at, path.size(), shownName);
        }
        if (!text.empty())
            text += "; ";
        text += line;
    }
    return text.empty() ? shownName + ": cannot be read" : text;
}

LpModel ModelOf(glp_prob* p)
{
    LpModel model;
    model.maximize = glp_get_obj_dir(p) == GLP_MAX;
    model.objectiveConstant = glp_get_obj_coef(p, 0);
    const int columns = glp_get_num_cols(p);
    for (int j = 1; j <= columns; ++j) {
        ModelColumn column;
        const char* name = glp_get_col_name(p, j);
        column.name = name ? name : "";
        column.cost = glp_get_obj_coef(p, j);
        const int type = glp_get_col_type(p, j);
        if (type == GLP_LO || type == GLP_DB || type == GLP_FX)
            column.lower = glp_get_col_lb(p, j);
        else
            column.lower = -Unbounded;
        if (type == GLP_UP || type == GLP_DB || type == GLP_FX)
            column.upper = glp_get_col_ub(p, j);
        column.integer = glp_get_col_kind(p, j) != GLP_CV;
        model.columns.push_back(column);
    }
    std::vector<int> index(columns + 1);
    std::vector<double> value(columns + 1);
    const int rows = glp_get_num_rows(p);
    for (int i = 1; i <= rows; ++i) {
        const int type = glp_get_row_type(p, i);
        // A row without bounds (a further N row of an MPS file) constrains nothing.
        if (type == GLP_FR)
            continue;
        ModelRow row;
        const char* name = glp_get_row_name(p, i);
        row.name = name ? name : "";
        if (type == GLP_LO || type == GLP_DB || type == GLP_FX)
            row.lower = glp_get_row_lb(p, i);
        if (type == GLP_UP || type == GLP_DB || type == GLP_FX)
            row.upper = glp_get_row_ub(p, i);
        const int count = glp_get_mat_row(p, i, index.data(), value.data());
        for (int k = 1; k <= count; ++k)
            row.entries.emplace_back(index[k] - 1, value[k]);
        model.rows.push_back(std::move(row));
    }
    return model;
}

struct GlpkRead {
    bool ok = false;
    LpModel model;
    std::string messages;
};

// One read by one GLPK reader. The environment is freed afterwards, so a
// fatal error inside GLPK leaves nothing behind either.
GlpkRead ReadWithGlpk(const std::string& path, FileFormat format)
{
    GlpkRead read;
    std::jmp_buf fatal;
    glp_term_hook(KeepMessage, &read.messages);
    glp_error_hook(LeaveGlpk, &fatal);
    if (setjmp(fatal) == 0) {
        glp_prob* p = glp_create_prob();
        int status = 1;
        if (format == FileFormat::CplexLp)
            status = glp_read_lp(p, nullptr, path.c_str());
        else
            status =
                glp_read_mps(p, format == FileFormat::FixedMps ? GLP_MPS_DECK : GLP_MPS_FILE, nullptr, path.c_str());
        if (status == 0) {
            read.model = ModelOf(p);
            read.ok = true;
        }
        glp_delete_prob(p);
    } else {
        read.messages += "\nGLPK stopped on an internal error";
    }
    glp_free_env();
    return read;
}

} // namespace

ReadOutcome ReadModel(const std::string& path, FileFormat format, const std::string& shownName)
{
    if (!std::ifstream(path).good())
        return {false, {}, shownName + ": cannot open the file"};
    if (format != FileFormat::CplexLp) {
        const int quadratic = QuadraticSectionLine(path);
        if (quadratic > 0)
            return {false, {}, QuadraticRefusal(shownName, quadratic)};
    }

    GlpkRead read = ReadWithGlpk(path, format == FileFormat::Mps ? FileFormat::FreeMps : format);
    if (!read.ok && format == FileFormat::Mps) {
        // Fixed MPS allows blanks in names and positional fields; of two failed
        // reads, the one that got further says more.
        GlpkRead fixed = ReadWithGlpk(path, FileFormat::FixedMps);
        if (fixed.ok || LineOfMessage(fixed.messages, path) > LineOfMessage(read.messages, path)) {
            read = std::move(fixed);
        }
    }
    if (read.ok)
        return {true, std::move(read.model), ""};

    const int line = LineOfMessage(read.messages, path);
    if (format == FileFormat::CplexLp && line > 0 && IsQuadraticLpLine(LineOfFile(path, line))) {
        return {false, {}, QuadraticRefusal(shownName, line)};
    }
    return {false, {}, ErrorText(read.messages, path, shownName)};
}

} // namespace pivora
