/*
 * Fills a window component's record with its name and, when the caller supplies a buffer, its
 * picture encoded as PNG.
 */
#include "framework/module/componentname.h"

#include "api/windowcomponentmessages.h"

#include <QBuffer>
#include <QImage>

#include <cstring>

namespace Common {

QByteArray ResourcePng(const QString& path)
{
    QByteArray png;
    const QImage image(path);
    QBuffer buffer(&png);
    if (!image.isNull() && buffer.open(QIODevice::WriteOnly))
        image.save(&buffer, "PNG");
    return png;
}

int FillComponentName(
    zqwcNameCompUnicode* record, const QString& name, const QString& picture, FixedOverflow overflow)
{
    if (!record)
        return 1;
    SetFixedUtf16Text(record->name, name, overflow);
    record->reserved = 0;
    // A caller that asks for the name alone gives no buffer: the picture is not made.
    if (!record->buffer)
        return 0;
    const QByteArray png = ResourcePng(picture);
    // On entry size is the buffer's capacity, on success the PNG's length. With a 1500-byte PNG, a
    // capacity of 4096 becomes 1500; a capacity of 1000 stays as it is, nothing is copied, and the
    // answer is still 0.
    if (!png.isEmpty() && record->size >= png.size()) {
        std::memcpy(record->buffer, png.constData(), size_t(png.size()));
        record->size = int32_t(png.size());
    }
    return 0;
}

} // namespace Common
