// pivora-solve's plot module: the one place the command line paints with Qt.
// It is a shared object of its own, opened only for --plot, so that a run
// without --plot loads no part of Qt. The executable computes the picture
// (core/picture, no Qt) and hands the module a way to make it for the plot's
// shape; the module lays the picture out, paints it and writes the file.
#pragma once

#include "core/picture/picture.h"

#include <functional>
#include <string>

namespace pivora {

// The picture for a plot `aspect` times as high as it is wide.
using PictureForAspect = std::function<PictureGeometry(double aspect)>;

// The module's entry: writes the picture to `path`, a PNG where it ends in
// ".png", else an SVG; false with the reason in `error` where it cannot.
using WritePlotEntry = bool(const PictureForAspect& picture, const char* path, std::string& error);

inline constexpr const char* WritePlotEntryName = "PivoraWritePlot";
inline constexpr const char* PlotModuleFile = "pivora-solve-plot.so";

} // namespace pivora
