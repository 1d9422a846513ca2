#include "framework/instruments/hightlightusd.h"

namespace Instruments {

QString HightlightUSD(const QString& text)
{
    QString out = text;
    return out.replace(QStringLiteral("USD"), QStringLiteral("<font color=\"#325683\">USD</font>"));
}

} // namespace Instruments
