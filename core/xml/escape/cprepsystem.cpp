#include "core/xml/escape/cprepsystem.h"

namespace xmlCharCoder {

namespace {

bool isNameStart(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xD6)
        || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D)
        || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F)
        || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF)
        || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool isNameChar(char32_t c)
{
    return isNameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7
        || (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

QString numericEscape(int code)
{
    return QStringLiteral("_%1_").arg(code, 3, 10, QLatin1Char('0'));
}

// Decodes every match of the expression, left to right, resuming after each result.
QString decodeNumbers(const QString& text, const QRegularExpression& rx, int modulo)
{
    QString out;
    out.reserve(text.size());
    qsizetype last = 0;
    auto it = rx.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        const int code = m.captured(1).toInt() % modulo;
        out += QChar(char16_t(code));
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

} // namespace

CPrepSystem::CPrepSystem()
    : m_twoDigits(QStringLiteral("_([0-9][0-9])_"))
    , m_threeDigits(QStringLiteral("_([0-9][0-9][0-9])_"))
{
    static const char enabled[] = " !\"#$%&'()*+,-/:;<=>?@\\^`|~";
    for (const char* c = enabled; *c; ++c) {
        const int code = static_cast<unsigned char>(*c);
        m_table[code].enabled = true;
        m_table[code].escape = QStringLiteral("_%1_").arg(code);
    }
    // The two Latin-1 signs carry their code read as a signed byte.
    m_table[0xD7] = { true, QStringLiteral("_-41_") };
    m_table[0xF7] = { true, QStringLiteral("_-9_") };
}

const CPrepSystem& CPrepSystem::instance()
{
    static const CPrepSystem system;
    return system;
}

QString CPrepSystem::convertToXML(const CPrecodeData* table, const QString& text, QString& output) const
{
    if (text.isEmpty()) {
        output = text;
        return output;
    }
    output.clear();
    output.reserve(text.size() * 5);
    for (QChar ch : text) {
        const char16_t code = ch.unicode();
        if (code < TableSize && table[code].enabled)
            output += table[code].escape;
        else
            output += ch;
    }
    return output;
}

QString CPrepSystem::convertFromXML(const QString& text, QString& output) const
{
    output = text;
    if (text.isEmpty())
        return output;
    output.replace(QStringLiteral("_-9_"), QString(QChar(0xF7)));
    output.replace(QStringLiteral("_-41_"), QString(QChar(0xD7)));
    output = decodeNumbers(output, m_twoDigits, 0x10000);
    output = decodeNumbers(output, m_threeDigits, 256);
    return output;
}

QString CPrepSystem::valueToXML(const QString& text) const
{
    QString out;
    return convertToXML(m_table, text, out);
}

QString CPrepSystem::headToXML(const QString& text) const
{
    return valueToXML(text);
}

QString CPrepSystem::valueFromXML(const QString& text) const
{
    QString out;
    return convertFromXML(text, out);
}

QString CPrepSystem::headFromXML(const QString& text) const
{
    return valueFromXML(text);
}

bool CPrepSystem::isXmlName(const QString& text)
{
    if (text.isEmpty())
        return false;
    bool first = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        } else if (QChar::isSurrogate(c)) {
            return false;
        }
        if (first ? !isNameStart(c) : !isNameChar(c))
            return false;
        first = false;
    }
    return true;
}

QString CPrepSystem::strictToXML(const QString& text) const
{
    // Low lines and digits are escaped too, so that no numeric escape can form across
    // the boundary of another; every escape then decodes to exactly its character.
    QString out;
    out.reserve(text.size() * 5);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t code = text[i].unicode();
        if (code < TableSize && m_table[code].enabled) {
            out += m_table[code].escape;
            continue;
        }
        if (code < 256) {
            const bool plain = out.isEmpty() ? isNameStart(code) : isNameChar(code);
            if (!plain || code == '_' || (code >= '0' && code <= '9'))
                out += numericEscape(code);
            else
                out += text[i];
            continue;
        }
        char32_t c = code;
        qsizetype units = 1;
        if (QChar::isHighSurrogate(code) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            units = 2;
        }
        const bool fits = !QChar::isSurrogate(c) && (out.isEmpty() ? isNameStart(c) : isNameChar(c));
        if (fits)
            out += QStringView(text).mid(i, units);
        i += units - 1;
    }
    return out.isEmpty() ? QStringLiteral("_") : out;
}

QString CPrepSystem::safeNameToXML(const QString& text) const
{
    const QString escaped = valueToXML(text);
    if (isXmlName(escaped) && valueFromXML(escaped) == text)
        return escaped;
    return strictToXML(text);
}

} // namespace xmlCharCoder
