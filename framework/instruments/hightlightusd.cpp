/*
 * Turns a plain instrument name into rich text and back by replacing text in a copy, so the
 * caller's string stays unchanged.
 */
#include "framework/instruments/hightlightusd.h"

namespace Instruments {

namespace {
const QString kPlain = QStringLiteral("USD");
const QString kRich = QStringLiteral("<font color=\"#325683\">USD</font>");
} // namespace

QString HightlightUSD(const QString& text)
{
    QString out = text;
    return out.replace(kPlain, kRich);
}

QString UnHightlightUSD(const QString& text)
{
    QString out = text;
    return out.replace(kRich, kPlain);
}

} // namespace Instruments
