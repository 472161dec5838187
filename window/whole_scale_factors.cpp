/*
 * Rounds the display scale factors to whole numbers, both through Qt's rounding policy and by
 * rewriting the environment variables. Qt reads these while the application object is built, so
 * UseWholeScaleFactors must run before that.
 */
#include "window/whole_scale_factors.h"

#include <QGuiApplication>
#include <QStringList>

#include <cmath>

namespace pivora {

QString RoundedScaleFactor(const QString& factor)
{
    bool number = false;
    const double value = factor.toDouble(&number);
    // Written as !(value > 0) so that NaN is turned away along with zero and negatives.
    if (!number || !(value > 0) || !std::isfinite(value))
        return factor;
    return QString::number(std::max(1.0, std::round(value)));
}

QString RoundedScreenScaleFactors(const QString& factors)
{
    QStringList screens = factors.split(QLatin1Char(';'));
    for (QString& screen : screens) {
        // Without a '=' the index is -1: left(0) is empty and mid(0) is the whole entry, so a bare
        // "2.5" becomes "3".
        const qsizetype equals = screen.indexOf(QLatin1Char('='));
        screen = screen.left(equals + 1) + RoundedScaleFactor(screen.mid(equals + 1));
    }
    return screens.join(QLatin1Char(';'));
}

namespace {

void RoundEnvironmentVariable(const char* name, QString (*round)(const QString&))
{
    // An unset variable stays unset instead of being created empty.
    if (qEnvironmentVariableIsSet(name))
        qputenv(name, round(qEnvironmentVariable(name)).toUtf8());
}

} // namespace

void UseWholeScaleFactors()
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    qunsetenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
    RoundEnvironmentVariable("QT_SCALE_FACTOR", RoundedScaleFactor);
    RoundEnvironmentVariable("QT_SCREEN_SCALE_FACTORS", RoundedScreenScaleFactors);
}

} // namespace pivora
