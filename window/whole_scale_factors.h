// The window's positions, sizes and font heights are pixels at 96 dots per
// inch. On a scaled desktop every one of them is multiplied by the scale
// factor; a fractional factor would put grid lines across device pixels
// (at 1.5 they alternate between 1 and 2 pixels), so every factor, however
// it is set, is rounded to a whole number.
#pragma once

#include <QString>

namespace pivora {

// Before the application object is made: the screens' own factors round to
// the nearest whole number, and so do the factors a user sets in the
// environment (QT_SCALE_FACTOR for all screens, QT_SCREEN_SCALE_FACTORS per
// screen); a rounding policy set there gives way to ours.
void UseWholeScaleFactors();

// QT_SCALE_FACTOR's text rounded: 1.5 gives 2, 1.4 gives 1, never below 1.
// A text that is not a positive number is left as it is (Qt ignores it).
QString RoundedScaleFactor(const QString& factor);

// QT_SCREEN_SCALE_FACTORS's text, "2.5" or "HDMI-1=1.5;DP-2=2", each factor
// rounded as above, names kept.
QString RoundedScreenScaleFactors(const QString& factors);

} // namespace pivora
