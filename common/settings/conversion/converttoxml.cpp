/*
 * Converts an INI-style settings file to XML, replacing it under the same path. ReadLines turns
 * the text into an ordered list of section and key entries, and the file name then decides whether
 * TransportXml builds a node tree or GenericXml writes one flat element per section. One name or
 * value that XML cannot hold refuses the whole conversion, and ConvertToXml then returns before
 * saving.
 */
#include "common/settings/conversion/converttoxml.h"

#include "common/files/savefile.h"
#include "common/settings/conversion/node.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStringList>

#include <algorithm>
#include <vector>

#include <xercesc/util/XMLChar.hpp>

Q_DECLARE_LOGGING_CATEGORY(lcCommonSettings)

namespace Common {

namespace {

struct IniLine
{
    bool section = false;
    QString name; // section name or key, blanks already underscores
    QString value;
};

// XML names cannot contain blanks, so "Main Server" becomes "Main_Server".
QString Underscored(QString text)
{
    return text.replace(QLatin1Char(' '), QLatin1Char('_'));
}

std::vector<IniLine> ReadLines(const QString& text)
{
    std::vector<IniLine> lines;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        // Trimming also removes the carriage return that splitting at the line feed leaves behind.
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        IniLine entry;
        if (line.size() >= 2 && line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            entry.section = true;
            entry.name = Underscored(line.mid(1, line.size() - 2));
        } else {
            const QStringList parts = line.split(QLatin1Char('='));
            // Only lines with exactly one equals sign count as keys: "a=" is kept with an empty
            // value, while "a" and "a=b=c" are skipped.
            if (parts.size() != 2)
                continue;
            entry.name = Underscored(parts.at(0).trimmed());
            entry.value = parts.at(1).trimmed();
        }
        lines.push_back(entry);
    }
    return lines;
}

bool IsXmlName(const QString& name)
{
    // An NCName allows no colon and no leading digit, so a key such as "1st" refuses the file. The
    // empty name of a "[]" section is refused as well.
    return !name.isEmpty()
        && XERCES_CPP_NAMESPACE::XMLChar1_0::isValidNCName(
            reinterpret_cast<const XMLCh*>(name.utf16()), XMLSize_t(name.size()));
}

// Characters that XML 1.0 cannot carry at all, not even escaped.
bool IsXmlText(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        if (unit < 0x20 && unit != 0x9 && unit != 0xA && unit != 0xD)
            return false;
        if (unit == 0xFFFE || unit == 0xFFFF)
            return false;
        // A surrogate is accepted only as a high and low pair; the low half is then skipped so
        // that it is not taken for a lone one.
        if (QChar::isHighSurrogate(unit)) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                return false;
            ++i;
        } else if (QChar::isLowSurrogate(unit)) {
            return false;
        }
    }
    return true;
}

QByteArray Escaped(const QString& value, bool characterData)
{
    QString text = value;
    // The ampersand has to be replaced first, or the ampersands brought in by the later
    // replacements would be escaped again.
    text.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    text.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    text.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    // Character data may not hold "]]>".
    if (characterData)
        text.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return text.toUtf8();
}

const char Declaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

// Everything is collected and checked before xml is written, so a refusal leaves it unchanged. A
// section that occurs twice gives two elements, each with its own attributes.
bool GenericXml(const std::vector<IniLine>& lines, QByteArray& xml)
{
    struct Section
    {
        QString name;
        std::vector<std::pair<QString, QString>> attributes;
    };
    QByteArray loose; // key lines before the first section: character data of the root
    std::vector<Section> sections;
    for (const IniLine& line : lines) {
        if (line.section) {
            if (!IsXmlName(line.name))
                return false;
            sections.push_back(Section { line.name, {} });
            continue;
        }
        if (!IsXmlText(line.value))
            return false;
        if (sections.empty()) {
            // This name ends up in character data, not as an attribute name, so it only has to
            // consist of permitted characters.
            if (!IsXmlText(line.name))
                return false;
            loose += " " + Escaped(line.name, true) + "=\"" + Escaped(line.value, true) + "\"";
            continue;
        }
        if (!IsXmlName(line.name))
            return false;
        // An element cannot carry an attribute twice: the last line wins.
        auto& attributes = sections.back().attributes;
        // A repeated key keeps its first position: a=1, b=2, a=3 is written as a with 3, then b
        // with 2.
        auto same = std::find_if(attributes.begin(), attributes.end(),
            [&](const std::pair<QString, QString>& a) { return a.first == line.name; });
        if (same != attributes.end())
            same->second = line.value;
        else
            attributes.emplace_back(line.name, line.value);
    }

    xml = Declaration;
    xml += "<File Version=\"1\">\r\n";
    xml += loose;
    for (const Section& section : sections) {
        xml += "\t<" + section.name.toUtf8();
        for (const auto& attribute : section.attributes)
            xml += " " + attribute.first.toUtf8() + "=\"" + Escaped(attribute.second, false) + "\"";
        xml += "/>\r\n";
    }
    xml += "</File>";
    return true;
}

// Sorts address and port keys into nested elements by the words found in the key. For example
// "A_HT_PortData" sets the attribute PortData on First inside History, below the current section.
// Keys before any section belong to the root.
bool TransportXml(const std::vector<IniLine>& lines, bool gameMode, QByteArray& xml)
{
    auto root = std::make_shared<Node>(QStringLiteral("File"));
    root->SetAttribute(QStringLiteral("Version"), QStringLiteral("1"));
    std::shared_ptr<Node> section = root;
    for (const IniLine& line : lines) {
        if (line.section) {
            if (!IsXmlName(line.name))
                return false;
            section = root->GetChild(line.name, false);
            continue;
        }
        if (!IsXmlText(line.value))
            return false;
        const QString& key = line.name;
        const bool address = key.contains(QLatin1String("Address")) || key.contains(QLatin1String("IP"));
        // Other keys become an element of their own, so they must be valid names; address and port
        // keys only select fixed names and need no such check.
        if (!address && !key.contains(QLatin1String("Port"))) {
            if (!IsXmlName(key))
                return false;
            section->GetChild(key, false)->SetAttribute(QStringLiteral("value"), line.value);
            continue;
        }
        std::shared_ptr<Node> target = section;
        if (key.contains(QLatin1String("_HT_")))
            target = target->GetChild(QStringLiteral("History"), false);
        else if (key.contains(QLatin1String("_RT_")))
            target = target->GetChild(QStringLiteral("RealTime"), false);
        // A key without "Second" counts as First, and in game mode the Second entries are dropped.
        if (key.contains(QLatin1String("Second"))) {
            if (gameMode)
                continue;
            target = target->GetChild(QStringLiteral("Second"), false);
        } else {
            target = target->GetChild(QStringLiteral("First"), false);
        }
        // Address takes precedence over the port names, and the plain Port remains when neither
        // longer port name matches.
        QString attribute = QStringLiteral("Port");
        if (address)
            attribute = QStringLiteral("Address");
        else if (key.contains(QLatin1String("PortData")))
            attribute = QStringLiteral("PortData");
        else if (key.contains(QLatin1String("PortDealer")))
            attribute = QStringLiteral("PortDealer");
        target->SetAttribute(attribute, line.value);
    }

    // The buffer writes straight into xml, which IniToXml has already emptied.
    QBuffer buffer(&xml);
    buffer.open(QIODevice::WriteOnly);
    buffer.write(Declaration);
    root->Write(buffer, 0);
    return true;
}

} // namespace

bool IniToXml(const QString& path, QByteArray& xml)
{
    QFile in(path);
    QString text;
    // The input is decoded from the local 8-bit encoding, whereas the output is UTF-8 as the
    // declaration says.
    if (in.open(QIODevice::ReadOnly))
        text = QString::fromLocal8Bit(in.readAll());
    in.close();

    const std::vector<IniLine> lines = ReadLines(text);
    const QString fileName = QFileInfo(path).fileName();
    // The match is on the bare file name and is case-sensitive; only gm.cfg also turns on game
    // mode.
    const bool transport = fileName == QLatin1String("transport.cfg") || fileName == QLatin1String("gm.cfg");
    xml.clear();
    const bool converted
        = transport ? TransportXml(lines, fileName == QLatin1String("gm.cfg"), xml) : GenericXml(lines, xml);
    if (!converted) {
        qCWarning(lcCommonSettings).noquote()
            << "not converting" << path << "- it holds names XML cannot carry";
        xml.clear();
    }
    return converted;
}

void ConvertToXml(const QString& path)
{
    QByteArray xml;
    if (!IniToXml(path, xml))
        return;
    // A conversion that cannot be saved is logged by the save; the file is read as it is.
    SaveFile(path, xml);
}

} // namespace Common
