// The window's positions, sizes and font heights are pixels at 96 dots per
// inch. On a scaled desktop every one of them is multiplied by the scale
// factor; a fractional factor would put grid lines across device pixels
// (at 1.5 they alternate between 1 and 2 pixels), so every factor, however
// it is set, is rounded to a whole number.
#pragma once

#include <QSize>
#include <QString>

namespace pivora {

// Before the application object is made: the screens' own factors round to
// the nearest whole number, and so do the factors a user sets in the
// environment (QT_SCALE_FACTOR for all screens, QT_SCREEN_SCALE_FACTORS per
// screen); a rounding policy set there gives way to ours.
void UseWholeScaleFactors();

// Then, still before the application object, the screens are read by a
// short-lived application of their own (`argc` and `argv` are left as they
// are): where a screen's rounded factor would put the window beyond its
// available area, the largest smaller whole factor that fits is taken for
// that screen, at least 1.
void FitWholeScaleFactors(int argc, char** argv);

// The window's reach at a factor of 1: its outer size from the screen's
// corner, at its position of 10, 10.
inline constexpr QSize WindowReach{980, 590};

// The largest whole factor up to `rounded` at which the window fits an
// available area of `available` device pixels, allowing a frame of its own
// around it; 1 where none fits.
int WholeFactorThatFits(int rounded, QSize available);

// QT_SCALE_FACTOR's text rounded: 1.5 gives 2, 1.4 gives 1, never below 1.
// A text that is not a positive number is left as it is (Qt ignores it).
QString RoundedScaleFactor(const QString& factor);

// QT_SCREEN_SCALE_FACTORS's text, "2.5" or "HDMI-1=1.5;DP-2=2", each factor
// rounded as above, names kept.
QString RoundedScreenScaleFactors(const QString& factors);

} // namespace pivora
