/*
 * Declares a writer that holds the indent and line state of one document. The stream belongs to
 * the caller, and copying is barred because two writers would disturb each other's layout on it.
 */
#pragma once

#include <QString>

#include <map>
#include <memory>

class QTextCodec;
class QTextStream;

namespace xml {
class Protector;
}

using AttrMap = std::map<QString, QString>;

// Writes elements as indented XML text, one attribute a line, on a text stream.
class XmlWriter
{
public:
    // The numbers getTextCodec understands; another number means the locale's codec.
    enum Encoding { Latin1 = 1, Utf16 = 2, Utf16BE = 3, Utf16LE = 4, Unicode = 5, Utf8 = 6 };

    XmlWriter(QTextStream* stream, int encoding, QTextCodec* codec, const QString& processingInstruction);
    ~XmlWriter();
    XmlWriter(const XmlWriter&) = delete;
    XmlWriter& operator=(const XmlWriter&) = delete;

    // When on, each finished tag ends its line; when off, line breaks are left to the caller,
    // apart from those before attributes.
    void setAutoNewLine(bool on) { m_autoNewLine = on; }

    QString opening(const QString& name, const AttrMap& attrs) const;
    void writeOpenTag(const QString& name, const AttrMap& attrs);
    void writeCloseTag(const QString& name);
    void writeAtomTag(const QString& name, const AttrMap& attrs);
    void writeTaggedString(const QString& name, const QString& text, const AttrMap& attrs);
    void writeString(const QString& text);
    void writeRaw(const QString& text);
    void newLine();
    void writePendingIndent();

    static QTextCodec* getTextCodec(int encoding);

private:
    void endLine();

    QTextStream* m_stream;
    QString m_indent;
    int m_step = 2;
    bool m_autoNewLine = false;
    // True while the indent of the current line is still to be written.
    bool m_atLineStart = true;
    std::shared_ptr<xml::Protector> m_protector;
};
