#pragma once

#include "common/settings/csettings.h"

#include <QString>
#include <QStringList>

namespace NewsfeedModule {

// Cuts a text at its link phrases. The phrase matching itself is not built yet: no phrase is
// loaded, so a text stays one piece.
class TextSearcher
{
public:
    explicit TextSearcher(const QString& language);

    void Load(const Common::CSettings& node);
    QStringList UpdateText(const QString& text) const;

private:
    QString m_language;
};

} // namespace NewsfeedModule
