#include "cli/read_model.h"

#include <glpk.h>

#include <csetjmp>
#include <fstream>
#include <string_view>

namespace pivora {
namespace {

// GLPK's terminal output of one read, kept instead of printed.
int KeepMessage(void* info, const char* text)
{
    static_cast<std::string*>(info)->append(text);
    return 1;  // nonzero: GLPK prints nothing itself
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
        if (line > 0 && k < messages.size() && messages[k] == ':') return line;
        at = messages.find(key, at + 1);
    }
    return 0;
}

std::string LineOfFile(const std::string& path, int number)
{
    std::ifstream file(path, std::ios::binary);
    std::string line;
    for (int k = 0; k < number && std::getline(file, line); ++k) {
    }
    return line;
}

// GLPK reads linear programs only; a quadratic section (MPS) or a bracketed
// quadratic term (LP) is where its reading stops.
bool IsQuadraticLine(std::string_view line, FileFormat format)
{
    if (format == FileFormat::CplexLp) {
        return line.find('[') != std::string_view::npos || line.find('^') != std::string_view::npos;
    }
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return false;
    const std::string_view word = line.substr(start, line.find_first_of(" \t\r", start) - start);
    return word == "QUADOBJ" || word == "QMATRIX" || word == "QSECTION" || word == "QCMATRIX";
}

// GLPK's messages as our error text: the path replaced by the shown name,
// the line breaks by "; ", the progress lines left out.
std::string ErrorText(const std::string& messages, const std::string& path, const std::string& shownName)
{
    std::string text;
    size_t start = 0;
    while (start < messages.size()) {
        size_t end = messages.find('\n', start);
        if (end == std::string::npos) end = messages.size();
        std::string line = messages.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line.rfind("Reading ", 0) == 0) continue;
        for (size_t at = line.find(path); at != std::string::npos; at = line.find(path, at + shownName.size())) {
            line.replace(at, path.size(), shownName);
        }
        if (!text.empty()) text += "; ";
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
        if (type == GLP_LO || type == GLP_DB || type == GLP_FX) column.lower = glp_get_col_lb(p, j);
        else column.lower = -Unbounded;
        if (type == GLP_UP || type == GLP_DB || type == GLP_FX) column.upper = glp_get_col_ub(p, j);
        column.integer = glp_get_col_kind(p, j) != GLP_CV;
        model.columns.push_back(column);
    }
    std::vector<int> index(columns + 1);
    std::vector<double> value(columns + 1);
    const int rows = glp_get_num_rows(p);
    for (int i = 1; i <= rows; ++i) {
        const int type = glp_get_row_type(p, i);
        // A row without bounds (a further N row of an MPS file) constrains nothing.
        if (type == GLP_FR) continue;
        ModelRow row;
        const char* name = glp_get_row_name(p, i);
        row.name = name ? name : "";
        if (type == GLP_LO || type == GLP_DB || type == GLP_FX) row.lower = glp_get_row_lb(p, i);
        if (type == GLP_UP || type == GLP_DB || type == GLP_FX) row.upper = glp_get_row_ub(p, i);
        const int count = glp_get_mat_row(p, i, index.data(), value.data());
        for (int k = 1; k <= count; ++k) row.entries.emplace_back(index[k] - 1, value[k]);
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
        if (format == FileFormat::CplexLp) status = glp_read_lp(p, nullptr, path.c_str());
        else status = glp_read_mps(p, format == FileFormat::FixedMps ? GLP_MPS_DECK : GLP_MPS_FILE, nullptr, path.c_str());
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
    if (!std::ifstream(path).good()) return {false, {}, shownName + ": cannot open the file"};

    FileFormat used = format == FileFormat::Mps ? FileFormat::FreeMps : format;
    GlpkRead read = ReadWithGlpk(path, used);
    if (!read.ok && format == FileFormat::Mps) {
        // Fixed MPS allows blanks in names and positional fields; of two failed
        // reads, the one that got further says more.
        GlpkRead fixed = ReadWithGlpk(path, FileFormat::FixedMps);
        if (fixed.ok || LineOfMessage(fixed.messages, path) > LineOfMessage(read.messages, path)) {
            read = std::move(fixed);
            used = FileFormat::FixedMps;
        }
    }
    if (read.ok) return {true, std::move(read.model), ""};

    const int line = LineOfMessage(read.messages, path);
    if (line > 0 && IsQuadraticLine(LineOfFile(path, line), used)) {
        return {false, {}, shownName + ":" + std::to_string(line) +
                               ": quadratic terms: only the continuous linear program is solved"};
    }
    return {false, {}, ErrorText(read.messages, path, shownName)};
}

} // namespace pivora
