#pragma once

// Readings of a request's body by tools of their own: Python's struct for binary bodies and
// xmllint for XML documents, so a test does not read a body with the code that wrote it.

#include <QByteArray>
#include <QProcess>
#include <QString>

namespace DealingTest {

// The fields of the body as struct unpacks them with the format, separated by blanks; the
// tool's complaint when it fails.
inline QString StructReading(const QString& format, const QByteArray& body)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
        { QStringLiteral("-c"),
            QStringLiteral("import struct,sys\n"
                           "print(*struct.unpack(sys.argv[1], bytes.fromhex(sys.argv[2])))"),
            format, QString::fromLatin1(body.toHex()) });
    if (!python.waitForFinished(30000))
        return QStringLiteral("python3 did not finish");
    if (python.exitCode() != 0)
        return QString::fromUtf8(python.readAllStandardError()).trimmed();
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

// The value of the XPath expression over the document as xmllint reads it; its complaint when
// the document is not well formed.
inline QString XpathReading(const QString& xpath, const QString& document)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"),
        { QStringLiteral("--nonet"), QStringLiteral("--xpath"), xpath, QStringLiteral("-") });
    lint.write(document.toUtf8());
    lint.closeWriteChannel();
    if (!lint.waitForFinished(30000))
        return QStringLiteral("xmllint did not finish");
    if (lint.exitCode() != 0)
        return QString::fromUtf8(lint.readAllStandardError()).trimmed();
    return QString::fromUtf8(lint.readAllStandardOutput()).trimmed();
}

} // namespace DealingTest
