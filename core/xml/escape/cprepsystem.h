#pragma once

#include <QRegularExpression>
#include <QString>

namespace xmlCharCoder {

// One entry of the name escape table.
struct CPrecodeData
{
    bool enabled = false;
    QString escape;
};

// The element-name escape: characters that cannot stand in a name become their code
// between low lines ("/" is "_47_"). One read-only instance serves the process.
class CPrepSystem
{
public:
    static constexpr int TableSize = 255;

    CPrepSystem();

    static const CPrepSystem& instance();

    QString convertToXML(const CPrecodeData* table, const QString& text, QString& output) const;
    QString convertFromXML(const QString& text, QString& output) const;

    QString valueToXML(const QString& text) const;
    QString headToXML(const QString& text) const;
    QString valueFromXML(const QString& text) const;
    QString headFromXML(const QString& text) const;

    // The name as the writer puts it in a file: the table escape when that gives a
    // well-formed name that unescapes to the original, else a stricter numeric escape
    // that does (characters that no name can hold are dropped).
    QString safeNameToXML(const QString& text) const;

    // Whether the text is an XML name without a namespace colon.
    static bool isXmlName(const QString& text);

private:
    QString strictToXML(const QString& text) const;

    CPrecodeData m_table[TableSize];
    QRegularExpression m_twoDigits;
    QRegularExpression m_threeDigits;
};

} // namespace xmlCharCoder
