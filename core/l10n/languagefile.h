#pragma once

#include "common/ini/inifiles.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class QTextCodec;

namespace Core {

// Read access to one language file (INI text; never written).
class LanguageFile
{
public:
    // The marker of a missing value.
    static const char* const Missing;

    explicit LanguageFile(const QString& path);

    bool exists() const { return m_exists; }
    // The raw bytes of a value, or the default when the key is absent.
    QByteArray Value(const char* section, const char* key, const char* defaultValue) const;
    // The codec named by "Set"/"CODEC" ("utf8" when absent); a name that no codec answers
    // to falls back to UTF-8.
    QTextCodec* Codec() const;
    // The entries of a section in file order; keys are cut to keyLimit bytes.
    std::vector<std::pair<QByteArray, QByteArray>> Entries(const char* section, int keyLimit) const;

private:
    bool m_exists;
    std::unique_ptr<inifiles> m_ini;
};

} // namespace Core
