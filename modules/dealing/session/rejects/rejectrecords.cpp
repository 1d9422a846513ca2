/*
 * Writes the record as 8 little-endian bytes; out must have room for them.
 */
#include "modules/dealing/session/rejects/rejectrecords.h"

#include <QtEndian>

void idsChangeTypeDeal::Write(unsigned char* out) const
{
    qToLittleEndian<qint32>(processId, out);
    qToLittleEndian<quint16>(dealType, out + 4);
    qToLittleEndian<qint16>(marketRange, out + 6);
}
