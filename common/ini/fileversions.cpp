/*
 * Parses dotted version text into three integers, reading at most its first 1023 bytes; null text
 * changes nothing.
 */
#include "common/ini/fileversions.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <cstdlib>

void GetVersionFromCharStr(const char* text, FileVersions& versions)
{
    if (!text)
        return;
    const QList<QByteArray> pieces = QByteArray(text).left(1023).split('.');
    int32_t* numbers[] = { &versions.major, &versions.middle, &versions.minor };
    int filled = 0;
    for (const QByteArray& piece : pieces) {
        if (piece.isEmpty())
            continue;
        if (filled == 3)
            break;
        // strtol stops at the first non-digit, so "4b" gives 4 and "x" gives 0.
        const long value = std::strtol(piece.constData(), nullptr, 10);
        *numbers[filled++] = int32_t(qBound(long(INT32_MIN), value, long(INT32_MAX)));
    }
}
