#pragma once

#include "common/settings/csettings.h"

#include <QString>

#include <vector>

namespace NewsfeedModule {

// Finds the instruments a news text names. The keyword matching itself is not built yet: no
// keyword is loaded, so a text names no instrument.
class KeyWordManager
{
public:
    explicit KeyWordManager(const QString& language);

    void Load(const Common::CSettings& node);
    void GetTextSymbols(const QString& text, std::vector<QString>& symbols) const;

private:
    QString m_language;
};

} // namespace NewsfeedModule
