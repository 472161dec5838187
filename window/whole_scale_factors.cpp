/*
 * Rewrites Qt's scaling settings in the environment before the application object reads them.
 * UseWholeScaleFactors rounds what is set there and has Qt round the screens' own factors.
 * FitWholeScaleFactors then measures the screens under those settings, so it has to come second,
 * and writes smaller factors where the window would not fit.
 */
#include "window/whole_scale_factors.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include <cmath>
#include <vector>

namespace pivora {

QString RoundedScaleFactor(const QString& factor)
{
    bool number = false;
    const double value = factor.toDouble(&number);
    // Written as !(value > 0), the test also turns away a NaN, for which each comparison is false.
    if (!number || !(value > 0) || !std::isfinite(value))
        return factor;
    // Halves round away from zero, so 2.5 gives 3; 0.3 rounds to 0 and is raised to 1.
    return QString::number(std::max(1.0, std::round(value)));
}

QString RoundedScreenScaleFactors(const QString& factors)
{
    QStringList screens = factors.split(QLatin1Char(';'));
    for (QString& screen : screens) {
        const qsizetype equals = screen.indexOf(QLatin1Char('='));
        // Without an equals sign, indexOf gives -1, so the name part is empty and the whole item
        // is the factor. In "HDMI-1=1.5" the sign is at 6: the first 7 characters are kept and
        // "1.5" becomes "2".
        screen = screen.left(equals + 1) + RoundedScaleFactor(screen.mid(equals + 1));
    }
    return screens.join(QLatin1Char(';'));
}

namespace {

void RoundEnvironmentVariable(const char* name, QString (*round)(const QString&))
{
    if (qEnvironmentVariableIsSet(name))
        qputenv(name, round(qEnvironmentVariable(name)).toUtf8());
}

} // namespace

int WholeFactorThatFits(int rounded, QSize available)
{
    // A window manager's frame does not grow with our factor.
    constexpr QSize Frame{16, 48};
    int factor = std::max(1, rounded);
    // Width and height must both fit. On 2560 x 1400 a factor of 3 needs 980 * 3 + 16 = 2956
    // across, too much; 2 needs 1976 by 1228 and is taken.
    while (factor > 1 &&
           (WindowReach.width() * factor + Frame.width() > available.width() ||
            WindowReach.height() * factor + Frame.height() > available.height()))
        --factor;
    return factor;
}

void FitWholeScaleFactors(int argc, char** argv)
{
    struct Screen {
        QString name;
        int factor;
        QSize available; // device pixels
    };
    std::vector<Screen> screens;
    {
        // Qt may remove options from the array and the count it is given, so the probe works on
        // copies.
        std::vector<char*> arguments(argv, argv + argc); // the probe takes the options it knows
        int count = argc;
        const QGuiApplication probe(count, arguments.data());
        for (const QScreen* screen : QGuiApplication::screens()) {
            const double factor = screen->devicePixelRatio();
            // Qt gives the available area in scaled units; times the factor it is in device pixels
            // again.
            screens.push_back({screen->name(), int(std::lround(factor)), screen->availableGeometry().size() * factor});
        }
    }
    bool fits = true;
    bool named = true;
    for (Screen& screen : screens) {
        const int fitting = WholeFactorThatFits(screen.factor, screen.available);
        fits = fits && fitting == screen.factor;
        // One screen with no name, or with an equals sign in it, makes the whole list go by
        // position: "2;1" instead of "DP-1=2;DP-2=1".
        named = named && !screen.name.isEmpty() && !screen.name.contains(QLatin1Char('='));
        screen.factor = fitting;
    }
    // Where each rounded factor fits, the environment stays as it was.
    if (fits)
        return;
    QStringList factors;
    for (const Screen& screen : screens)
        factors << (named ? screen.name + QLatin1Char('=') : QString()) + QString::number(screen.factor);
    // Each screen's whole factor, in place of the desktop's and the user's.
    qunsetenv("QT_SCALE_FACTOR");
    qputenv("QT_SCREEN_SCALE_FACTORS", factors.join(QLatin1Char(';')).toUtf8());
}

void UseWholeScaleFactors()
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // Qt would let this variable override the policy set in code.
    qunsetenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
    RoundEnvironmentVariable("QT_SCALE_FACTOR", RoundedScaleFactor);
    RoundEnvironmentVariable("QT_SCREEN_SCALE_FACTORS", RoundedScreenScaleFactors);
}

} // namespace pivora
