#include "core/l10n/languagefile.h"

#include <QFileInfo>
#include <QTextCodec>

namespace Core {

namespace {
constexpr int kValueSize = 1024;
}

const char* const LanguageFile::Missing = "~!~";

LanguageFile::LanguageFile(const QString& path)
    : m_exists(QFileInfo(path).isFile())
{
    // The whole path: a cut one would read some other file or none.
    if (m_exists)
        m_ini = std::make_unique<inifiles>(path.toLocal8Bit().constData(), false);
}

QByteArray LanguageFile::Value(const char* section, const char* key, const char* defaultValue) const
{
    if (!m_ini)
        return QByteArray(defaultValue);
    char value[kValueSize] = {};
    m_ini->ReadString(section, key, defaultValue, value, sizeof(value));
    return QByteArray(value);
}

QTextCodec* LanguageFile::Codec() const
{
    const QByteArray name = Value("Set", "CODEC", "utf8");
    QTextCodec* codec = QTextCodec::codecForName(name);
    return codec ? codec : QTextCodec::codecForName("UTF-8");
}

std::vector<std::pair<QByteArray, QByteArray>> LanguageFile::Entries(const char* section, int keyLimit) const
{
    std::vector<std::pair<QByteArray, QByteArray>> entries;
    if (!m_ini)
        return entries;
    QByteArray key(keyLimit + 1, '\0');
    char value[kValueSize] = {};
    for (int found = m_ini->findFirstSection(section, key.data(), keyLimit + 1, value, sizeof(value)); found;
         found = m_ini->findNextSection(key.data(), keyLimit + 1, value, sizeof(value)))
        entries.emplace_back(QByteArray(key.constData()), QByteArray(value));
    return entries;
}

} // namespace Core
