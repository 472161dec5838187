/*
 * Finds the shared module that draws, loads it at run time and hands it a callback that makes the
 * picture. WritePlot drives this, and one error string carries the reason from whichever step
 * fails to the message. NotPlottable has to return empty first, because the first two variable
 * names are read unchecked.
 */
#include "cli/plot_file.h"

#include "cli/plot_module.h"
#include "cli/steps_and_ranges.h"
#include "core/number_text.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>

namespace pivora {
namespace {

namespace fs = std::filesystem;

// Beside the executable (the build tree), then where installing puts it.
std::vector<fs::path> ModulePlaces()
{
    std::error_code failed;
    const fs::path executable = fs::read_symlink("/proc/self/exe", failed);
    if (failed)
        return {PlotModuleFile};
    const fs::path folder = executable.parent_path();
    return {folder / PlotModuleFile, folder / PIVORA_PLOT_MODULE_FROM_BIN / PlotModuleFile};
}

// The module's entry, or none with the loader's reason.
WritePlotEntry* LoadEntry(std::string& error)
{
    // The first place that holds the file decides: if it fails to load or lacks the entry, the
    // later place is not tried.
    for (const fs::path& place : ModulePlaces()) {
        if (!fs::exists(place))
            continue;
        // RTLD_NOW makes unresolved symbols fail here, not in the middle of drawing. The handle is
        // never closed, so the returned entry stays valid.
        void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            error = dlerror();
            return nullptr;
        }
        if (void* entry = dlsym(module, WritePlotEntryName))
            return reinterpret_cast<WritePlotEntry*>(entry);
        error = dlerror();
        return nullptr;
    }
    error = std::string(PlotModuleFile) + " is not installed beside pivora-solve";
    return nullptr;
}

PictureNames ModelPictureNames(const LpModel& model, const SolverForm& form)
{
    const LabelNames names = SolverNames(model, form);
    return {names.variables[0], names.variables[1], names.slacks};
}

} // namespace

std::string NotPlottable(const SolverForm& form)
{
    if (form.records.n == 2)
        return "";
    return "--plot draws a model with two variables; this one has " + FormatWholeNumber(form.records.n) +
        " after conversion";
}

bool WritePlot(const Options& options, const LpModel& model, const SolverForm& form, const SolveRecords& solved,
               std::ostream& err)
{
    std::string error;
    WritePlotEntry* write = LoadEntry(error);
    if (write) {
        const PictureNames names = ModelPictureNames(model, form);
        // The module calls this twice before it returns, so capturing locals by reference holds:
        // first with 1 to measure the layout, then with height over width, 0.75 for a room of 800
        // by 600.
        const PictureForAspect picture = [&](double aspect) {
            return PictureOf(solved, options.edition, names, options.digits, aspect);
        };
        if (write(picture, options.plot.c_str(), error))
            return true;
    }
    err << "pivora-solve: " << options.plot << ": the picture could not be written: " << error << '\n';
    return false;
}

} // namespace pivora
