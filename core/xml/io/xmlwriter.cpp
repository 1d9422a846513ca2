/*
 * Writes a document piece by piece to a text stream: first the declaration and the processing
 * instruction, then tags whose indent grows and shrinks with the nesting. m_atLineStart tells
 * whether the indent is still due, so a method that writes text clears it and newLine sets it.
 * Open and close calls must pair up for the indent to fit.
 */
#include "core/xml/io/xmlwriter.h"

#include "core/xml/escape/cprepsystem.h"
#include "core/xml/escape/protectorv2.h"

#include <QStringConverter>
#include <QTextCodec>
#include <QTextStream>

XmlWriter::XmlWriter(
    QTextStream* stream, int encoding, QTextCodec* codec, const QString& processingInstruction)
    : m_stream(stream)
    , m_protector(std::make_shared<xml::ProtectorV2>())
{
    // A codec passed in wins over the encoding number; with neither, the declaration says UTF-8.
    if (!codec)
        codec = getTextCodec(encoding);
    const QByteArray name = codec ? codec->name() : QByteArray("UTF-8");
    // A stream on a QString has no device and encodes nothing, so there the encoding shows just in
    // the declaration.
    if (m_stream->device()) {
        const auto enc = QStringConverter::encodingForName(name.constData());
        m_stream->setEncoding(enc ? *enc : QStringConverter::System);
        m_stream->setGenerateByteOrderMark(false);
    }
    *m_stream << "<?xml version=\"1.0\" encoding=\"" << QString::fromLatin1(name) << "\"?>\n"
              << processingInstruction << '\n';
}

XmlWriter::~XmlWriter()
{
    // Ends the last line unless endLine has done so already. It uses the stream, which must
    // therefore outlive the writer.
    if (m_autoNewLine && !m_atLineStart && m_stream->status() == QTextStream::Ok)
        *m_stream << '\n';
}

QTextCodec* XmlWriter::getTextCodec(int encoding)
{
    switch (encoding) {
    case Latin1:
        return QTextCodec::codecForName("ISO-8859-1");
    case Utf16:
    case Unicode:
        return QTextCodec::codecForName("UTF-16");
    case Utf16BE:
        return QTextCodec::codecForName("UTF-16BE");
    case Utf16LE:
        return QTextCodec::codecForName("UTF-16LE");
    case Utf8:
        return QTextCodec::codecForName("UTF-8");
    default:
        return QTextCodec::codecForLocale();
    }
}

QString XmlWriter::opening(const QString& name, const AttrMap& attrs) const
{
    QString s = QLatin1Char('<') + name;
    // The map yields the attributes sorted by name, so the same tree gives the same text. Values
    // are escaped here; names go out as they are passed.
    for (const auto& [attrName, value] : attrs) {
        s += QLatin1String("\n  ") + m_indent + attrName + QLatin1String("=\"")
            + m_protector->ProtectAttr(value) + QLatin1Char('"');
    }
    s += QLatin1Char('>');
    return s;
}

void XmlWriter::endLine()
{
    if (m_autoNewLine)
        newLine();
}

void XmlWriter::writeOpenTag(const QString& name, const AttrMap& attrs)
{
    writePendingIndent();
    *m_stream << opening(m_protector->ProtectTag(name), attrs);
    m_atLineStart = false;
    // Grows after the tag is written, so that the children and not the tag itself stand two spaces
    // further in.
    m_indent += QString(m_step, QLatin1Char(' '));
    endLine();
}

void XmlWriter::writeCloseTag(const QString& name)
{
    // Shrinks first, so that the closing tag lines up with its opening tag. On an empty indent
    // this removes nothing.
    m_indent.remove(0, m_step);
    writePendingIndent();
    *m_stream << "</" << m_protector->ProtectTag(name) << '>';
    m_atLineStart = false;
    endLine();
}

void XmlWriter::writeAtomTag(const QString& name, const AttrMap& attrs)
{
    writePendingIndent();
    QString s = opening(name, attrs);
    // opening ends its text with ">", so the slash goes before the last character: <a> becomes
    // <a/>.
    s.insert(s.size() - 1, QLatin1Char('/'));
    *m_stream << s;
    m_atLineStart = false;
    endLine();
}

void XmlWriter::writeTaggedString(const QString& name, const QString& text, const AttrMap& attrs)
{
    writePendingIndent();
    *m_stream << opening(name, attrs);
    // Text and closing tag follow without a line break, which would otherwise become part of the
    // text.
    writeString(text);
    *m_stream << "</" << name << '>';
    endLine();
}

void XmlWriter::writeString(const QString& text)
{
    *m_stream << m_protector->ProtectAttr(text);
    m_atLineStart = false;
}

void XmlWriter::writeRaw(const QString& text)
{
    *m_stream << text;
    m_atLineStart = false;
}

void XmlWriter::newLine()
{
    *m_stream << '\n';
    m_atLineStart = true;
}

void XmlWriter::writePendingIndent()
{
    if (m_atLineStart) {
        *m_stream << m_indent;
        m_atLineStart = false;
    }
}
