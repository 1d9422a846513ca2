/*
 * Measures clipboard XML without building a tree, and decides which owners a pasted object may
 * name. Check streams the bytes once and stops at the first limit passed; IsAcceptedOwner is a
 * separate test that keeps no state.
 */
#include "modules/chart/clipboard/clipboardtree.h"

#include <QXmlStreamReader>

QString ClipboardTree::Check(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QStringLiteral("empty");
    if (bytes.size() > kMaxBytes)
        return QStringLiteral("%1 bytes, more than %2").arg(bytes.size()).arg(kMaxBytes);
    QXmlStreamReader reader(bytes);
    int depth = 0;
    int objectDepth = 0;
    int elements = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // The counters rise before they are compared: element 4,096 passes and 4,097 is
            // refused.
            if (++elements > kMaxElements)
                return QStringLiteral("more than %1 elements").arg(kMaxElements);
            if (++depth > kMaxDepth)
                return QStringLiteral("nested deeper than %1").arg(kMaxDepth);
            if (reader.name() == QLatin1String("CopyObject") && ++objectDepth > kMaxObjectDepth)
                return QStringLiteral("objects nested deeper than %1").arg(kMaxObjectDepth);
            break;
        // An empty element reports an end too, so both depths come back down after it.
        case QXmlStreamReader::EndElement:
            if (reader.name() == QLatin1String("CopyObject"))
                --objectDepth;
            --depth;
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return QStringLiteral("declarations are not read");
        default:
            break;
        }
    }
    // A parse error also ends the loop, so only this test tells broken or cut-off XML from a
    // finished tree.
    if (reader.hasError())
        return reader.errorString();
    return QString();
}

bool ClipboardTree::IsAcceptedOwner(int objectType, const QString& type, const QString& name)
{
    switch (objectType) {
    case 0:
        // The size counts UTF-16 units: 254 pass, 255 do not.
        return type == QLatin1String("CANDLE") && name.size() <= kMaxNameUnits - 1;
    case 1:
        return type == QLatin1String("ZQINDICATORS") && name == QLatin1String("BinIndicators");
    case 2:
        return type == QLatin1String("LineStudies") && name == QLatin1String("zqLineStudies");
    default:
        return false;
    }
}
