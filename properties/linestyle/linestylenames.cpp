#include "properties/linestyle/linestylenames.h"

#include <cstring>

QString& getMovCode(QString& out, int code)
{
    switch (code) {
    case 2:
        out = QStringLiteral("WMA");
        break;
    case 3:
        out = QStringLiteral("EMA");
        break;
    case 4:
        out = QStringLiteral("VMA");
        break;
    default:
        out = QStringLiteral("SMA");
        break;
    }
    return out;
}

QString& getFieldForCode(QString& out, Common::DataArray::eCandleField field)
{
    switch (int(field)) {
    case 1:
        out = QStringLiteral("High");
        break;
    case 2:
        out = QStringLiteral("Low");
        break;
    case 3:
        out = QStringLiteral("Close");
        break;
    case 7:
        out = QStringLiteral("(H+L)/2");
        break;
    case 10:
        out = QStringLiteral("(H+L+C)/3");
        break;
    case 11:
        out = QStringLiteral("(O+H+L+C)/4");
        break;
    default:
        out = QStringLiteral("Open");
        break;
    }
    return out;
}

QString& getTypeShowLine(QString& out, eCoreTypeShowPen pen)
{
    switch (int(pen)) {
    case 1:
        out = QStringLiteral("Solid");
        break;
    case 2:
        out = QStringLiteral("Dash");
        break;
    case 3:
        out = QStringLiteral("Dot");
        break;
    case 4:
        out = QStringLiteral("DashDot");
        break;
    case 5:
        out = QStringLiteral("DashDotDot");
        break;
    default:
        out = QStringLiteral("No solid");
        break;
    }
    return out;
}

bool isShowField(const char* name)
{
    if (!name)
        return false;
    const QString field = QString::fromLatin1(name, qsizetype(strnlen(name, 254))).toUpper();
    return field == QLatin1String("OPEN") || field == QLatin1String("HIGH") || field == QLatin1String("LOW")
        || field == QLatin1String("CLOSE") || field == QLatin1String("VALUE");
}
