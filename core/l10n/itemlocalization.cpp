#include "core/l10n/itemlocalization.h"

#include "common/text/cstrings.h"
#include "core/l10n/ctranslator.h"
#include "core/l10n/languagefile.h"

#include <QTextCodec>

namespace Core {

namespace {
constexpr int kKeyLimit = 1023;
}

ItemLocalization::ItemLocalization(const QString& path)
    : m_path(path)
{
    ReadZone();
}

void ItemLocalization::ReadZone()
{
    const LanguageFile file(m_path);
    m_zone = QString::fromLatin1(file.Value("Set", "ZONE", LanguageFile::Missing));
    const QByteArray version = file.Value("Set", "Version", LanguageFile::Missing);
    m_versions = FileVersions { 0, 0, 0 };
    GetVersionFromCharStr(version.constData(), m_versions);
}

void ItemLocalization::GetZone(char* buffer, int size) const
{
    Common::GetNameAscii(m_zone, buffer, size);
}

bool ItemLocalization::IsMyHandle(const void* module, const LocalizationHost& host) const
{
    return module && host.ownerOfZone && host.ownerOfZone(m_zone) == module;
}

void ItemLocalization::AddToTranslate(const LocalizationHost& host) const
{
    const LanguageFile file(m_path);
    if (!file.exists() || !host.translator)
        return;
    QTextCodec* codec = file.Codec();
    const QByteArray zone = m_zone.toLatin1();
    for (const auto& entry : file.Entries("Translate", kKeyLimit))
        host.translator->insert(zone.constData(), entry.first.constData(), codec->toUnicode(entry.second));
}

} // namespace Core
